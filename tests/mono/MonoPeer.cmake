# The Mono record peer: tests/mono/RecordPeer.cs compiled with Mono's C# compiler into
# <build>/mono-peer/Anvilheart.exe, an independent MS-NRBF implementation for the record's
# cross-checks and the benchmark comparison.
#
# anvilheart_mono_peer(<found_var> <exe_var>) sets <found_var> to TRUE when mcs and mono are
# present and working and then defines the target anvilheart_mono_peer (once) and sets
# <exe_var> to the program's path. ANVILHEART_MONO names the runtime.

function(anvilheart_mono_peer found_var exe_var)
  set(${found_var} FALSE PARENT_SCOPE)
  find_program(ANVILHEART_MCS mcs)
  find_program(ANVILHEART_MONO mono)
  if(NOT ANVILHEART_MCS OR NOT ANVILHEART_MONO)
    return()
  endif()
  execute_process(COMMAND "${ANVILHEART_MONO}" --version
                  RESULT_VARIABLE mono_status OUTPUT_QUIET ERROR_QUIET)
  if(NOT mono_status EQUAL 0)
    return()
  endif()

  set(peer_source "${CMAKE_SOURCE_DIR}/tests/mono/RecordPeer.cs")
  set(peer_dir "${CMAKE_BINARY_DIR}/mono-peer")
  # The assembly takes its name from the file: "Anvilheart", the game's library name.
  set(peer_exe "${peer_dir}/Anvilheart.exe")
  if(NOT TARGET anvilheart_mono_peer)
    add_custom_command(
      OUTPUT "${peer_exe}"
      COMMAND "${CMAKE_COMMAND}" -E make_directory "${peer_dir}"
      COMMAND "${ANVILHEART_MCS}" -nologo -warnaserror+ -optimize+ -target:exe
              "-out:${peer_exe}" "${peer_source}"
      DEPENDS "${peer_source}"
      COMMENT "Compiling the Mono record peer"
      VERBATIM)
    add_custom_target(anvilheart_mono_peer ALL DEPENDS "${peer_exe}")
  endif()
  set(${found_var} TRUE PARENT_SCOPE)
  set(${exe_var} "${peer_exe}" PARENT_SCOPE)
endfunction()
