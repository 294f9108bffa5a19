#!/usr/bin/env bash
# Checks that every include in the game's code follows our layers, so the folders stay in the
# order the code is built in:
#
#   platform/  ->  core/save, items/catalogue, core, items, the feature folders (options, shop,
#                  crafting, progression, adventure, visitors)  ->  scenes/  ->  app/
#
# - platform/ includes (with quotes) only platform/ headers, and never SDL;
# - the game's own folders include nothing from scenes/, app/, tools/, tests/ or bench/, and
#   never SDL;
# - scenes/ includes nothing from app/, tools/, tests/ or bench/, and never SDL;
# - the folders never include each other in a cycle. The game manager's implementation files
#   (core/GameManager*.cpp) are left out of that: feature code reaches the other features through
#   core/GameManager.h, and the hub's own .cpp files include the feature headers to call them;
#   that is the one cycle we allow. An include already reported by another rule is left out
#   too, so one wrong include is reported once;
# - core/GameManager.h itself includes only platform/, core/save/ and core/ headers: it
#   forward-declares the feature managers and never includes them.
#
# Usage: scripts/check-layers.sh [SOURCE_ROOT]   (default: the checkout this script is in)
#
# Prints one line per violation, "file:line: includes X: why" (a cycle adds one indented line
# per include edge), then a one-line summary. Exit status: 0 when every include follows the
# layers, 1 when there is any violation, 2 when the check cannot run (bad arguments, a missing
# or unreadable source tree).
# Needs only bash, find, sort and a POSIX awk. Commented-out includes (after //, inside /* */
# or inside #if 0) do not count.
set -euo pipefail

usage() {
  echo "usage: check-layers.sh [SOURCE_ROOT]"
  echo "Checks the include layers of the source tree at SOURCE_ROOT (default: this checkout)."
}

if (($# > 1)); then
  echo "check-layers: expected at most one argument (the source root), got $#" >&2
  usage >&2
  exit 2
fi
case "${1-}" in
  -h | --help)
    usage
    exit 0
    ;;
  -*)
    echo "check-layers: unknown option '$1'" >&2
    usage >&2
    exit 2
    ;;
esac

if (($# == 1)); then
  root=$1
  if [[ -z $root ]]; then
    echo "check-layers: the source root is an empty string" >&2
    exit 2
  fi
else
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
fi
if [[ ! -d $root ]]; then
  echo "check-layers: the source root '$root' is not a folder" >&2
  exit 2
fi
cd "$root"

source_dirs=(platform core items options shop crafting progression adventure visitors scenes app)
other_dirs=(tools tests bench)
present=()
for dir in "${source_dirs[@]}"; do
  if [[ -d $dir ]]; then present+=("$dir"); fi
done
if ((${#present[@]} == 0)); then
  echo "check-layers: '$root' holds none of the source folders (${source_dirs[*]})" >&2
  exit 2
fi
known_dirs=("${present[@]}")
for dir in "${other_dirs[@]}"; do
  if [[ -d $dir ]]; then known_dirs+=("$dir"); fi
done

# Every file a quoted include may name next to its own file, and the files to check, in order.
any_file=(-type f -o -type l)
code_file=(-name '*.h' -o -name '*.cpp')
if ! known=$(find "${known_dirs[@]}" \( "${any_file[@]}" \) | LC_ALL=C sort) ||
  ! sources=$(find "${present[@]}" \( "${any_file[@]}" \) \( "${code_file[@]}" \) |
    LC_ALL=C sort); then
  echo "check-layers: cannot list the files under '$root'" >&2
  exit 2
fi

# The awk program reads "K path" lines (the known files) and "S path" lines (the files to check),
# then checks each file.
status=0
{
  if [[ -n $known ]]; then sed 's/^/K /' <<<"$known"; fi
  if [[ -n $sources ]]; then sed 's/^/S /' <<<"$sources"; fi
} | awk '
# The folder a path belongs to: the nearest of the graph nodes (core/save and items/catalogue
# before their parents), or tools/tests/bench, or "" for anything outside our code.
function node_of(path) {
  if (path ~ /^core\/save\//) return "core/save"
  if (path ~ /^items\/catalogue\//) return "items/catalogue"
  if (path ~ /^(platform|core|items|options|shop|crafting|progression|adventure|visitors)\// ||
      path ~ /^(scenes|app|tools|tests|bench)\//) {
    sub(/\/.*/, "", path)
    return path
  }
  return ""
}

# Drops "." and empty steps and folds "dir/.." away; a path that climbs out of the root keeps
# its leading "..".
function normalize(path,   parts, stack, n, k, i, out) {
  n = split(path, parts, "/")
  k = 0
  for (i = 1; i <= n; i++) {
    if (parts[i] == "" || parts[i] == ".") continue
    if (parts[i] == ".." && k > 0 && stack[k] != "..") { k--; continue }
    stack[++k] = parts[i]
  }
  out = ""
  for (i = 1; i <= k; i++) out = out (i > 1 ? "/" : "") stack[i]
  return out
}

# What an include names, as a path from the root: a quoted include is first looked for next to
# the including file, as the compiler does; otherwise the root is on the include path.
function resolve(file, name, quoted,   dir, candidate) {
  if (name ~ /^\//) return name
  if (quoted) {
    dir = file
    sub(/\/[^\/]*$/, "", dir)
    candidate = normalize(dir "/" name)
    if (candidate in known) return candidate
    # A path that climbs out of the root is meant from the including file even if it is missing.
    if (normalize(name) ~ /^\.\.(\/|$)/) return candidate
  }
  return normalize(name)
}

# The code of one line with its comments taken out. Keeps the state of /* */ comments and raw
# string literals from one line to the next in in_block, in_raw and raw_end; string and
# character literals are copied whole, so a "//" inside one is not a comment.
function strip(line,   out, rest, c, at, tok, k, lit, q) {
  out = ""
  rest = line
  while (rest != "") {
    if (in_raw) {
      k = index(rest, raw_end)
      if (k == 0) return out
      rest = substr(rest, k + length(raw_end))
      in_raw = 0
      out = out "\""
      continue
    }
    if (in_block) {
      k = index(rest, "*/")
      if (k == 0) return out
      rest = substr(rest, k + 2)
      in_block = 0
      out = out " "
      continue
    }
    if (!match(rest, /[\/"\047]/)) return out rest
    at = RSTART
    out = out substr(rest, 1, at - 1)
    c = substr(rest, at, 1)
    rest = substr(rest, at + 1)
    tok = ""
    if (match(out, /[A-Za-z0-9_]+$/)) tok = substr(out, RSTART)
    if (c == "/") {
      if (substr(rest, 1, 1) == "*") { in_block = 1; rest = substr(rest, 2); continue }
      if (substr(rest, 1, 1) == "/") return out
      out = out c
      continue
    }
    if (c == "\"" && tok ~ /^(R|LR|uR|UR|u8R)$/) {
      k = index(rest, "(")
      if (k > 0) {
        raw_end = ")" substr(rest, 1, k - 1) "\""
        in_raw = 1
        rest = substr(rest, k + 1)
        out = out c
        continue
      }
    }
    if (c == "\047" && tok ~ /^[0-9]/) { out = out c; continue }  # a digit separator
    lit = c
    while (rest != "") {
      q = substr(rest, 1, 1)
      rest = substr(rest, 2)
      lit = lit q
      if (q == "\\") { lit = lit substr(rest, 1, 1); rest = substr(rest, 2) }
      else if (q == c) break
    }
    out = out lit
  }
  return out
}

function report(file, line, shown, why, kind) {
  printf "%s:%d: includes %s: %s\n", file, line, shown, why
  count[kind]++
  violations++
}

# Checks one include of a file against the layer rules and reports it at most once. An include
# that passes adds its folder edge to the graph the cycle search walks; one that is reported
# does not, as taking it out is already the fix for any cycle it closes.
function check_include(file, node, line, name, quoted,   shown, target, tnode, why) {
  shown = quoted ? "\"" name "\"" : "<" name ">"
  target = resolve(file, name, quoted)
  tnode = node_of(target)
  if (quoted && target != normalize(name)) shown = shown " (" target ")"
  if (name ~ /^(\.\/)?SDL/ && node != "app") {
    why = "only the front end (app/) uses SDL; " node "/ stays headless"
    report(file, line, shown, why, "sdl")
    return
  }
  if (node == "platform" && tnode != "platform" && (quoted || tnode != "")) {
    why = "platform/ is the bottom layer and includes only platform/ headers"
    if (tnode != "") why = why " (this one is in " tnode "/)"
    report(file, line, shown, why, "platform")
    return
  }
  if (node in game && tnode ~ /^(scenes|app|tools|tests|bench)$/) {
    why = "game code never includes " tnode "/ code"
    if (tnode ~ /^(scenes|app)$/) why = "the game folders sit below scenes/ and app/"
    report(file, line, shown, why, "upward")
    return
  }
  if (node == "scenes" && tnode ~ /^(app|tools|tests|bench)$/) {
    why = "scene code never includes " tnode "/ code"
    if (tnode == "app") why = "scenes/ sits below the front end (app/)"
    report(file, line, shown, why, "upward")
    return
  }
  if (file == "core/GameManager.h" && tnode !~ /^(platform|core\/save|core)$/ &&
      (quoted || tnode != "")) {
    why = "the game manager header includes only platform/, core/save/ and core/ headers; it " \
        "forward-declares the feature managers instead"
    report(file, line, shown, why, "hub")
    return
  }

  if (file ~ /^core\/GameManager[^\/]*\.cpp$/ || !(tnode in index_of) || tnode == node) return
  if (!((node, tnode) in edge_count)) edge_example[node, tnode] = file ":" line " includes " shown
  edge_count[node, tnode]++
}

# Reads one file line by line, skipping comments and #if 0 groups, and checks its includes.
function check_file(file,   node, line, lineno, code, directive, skip, status, rest, open,
                    close_ch, k) {
  node = node_of(file)
  in_block = 0
  in_raw = 0
  skip = 0
  lineno = 0
  while ((status = (getline line < file)) > 0) {
    lineno++
    code = strip(line)
    if (code !~ /^[ \t]*#/) continue
    directive = code
    sub(/^[ \t]*#[ \t]*/, "", directive)
    if (skip > 0) {
      if (directive ~ /^if/) skip++
      else if (directive ~ /^endif/) skip--
      else if (skip == 1 && directive ~ /^(else|elif)/) skip = 0
      continue
    }
    if (directive ~ /^if[ \t]+0[ \t]*$/) { skip = 1; continue }
    if (directive !~ /^include[ \t]*[<"]/) continue
    rest = directive
    sub(/^include[ \t]*/, "", rest)
    open = substr(rest, 1, 1)
    close_ch = (open == "<") ? ">" : "\""
    k = index(substr(rest, 2), close_ch)
    if (k == 0) continue
    check_include(file, node, lineno, substr(rest, 2, k - 1), open == "\"")
  }
  if (status < 0) {
    printf "check-layers: cannot read %s\n", file > "/dev/stderr"
    unreadable = 1
  }
  close(file)
}

# The shortest chain of folder edges from one node to another, as "from ... to", or "".
function shortest_path(from, to,   queue, head, tail, x, y, i, path) {
  split("", seen)
  split("", prev)
  queue[1] = from
  head = 1
  tail = 1
  seen[from] = 1
  while (head <= tail && !(to in seen)) {
    x = queue[head++]
    for (i = 1; i <= node_count; i++) {
      y = nodes[i]
      if (((x, y) in edge_count) && !(y in seen)) {
        seen[y] = 1
        prev[y] = x
        queue[++tail] = y
      }
    }
  }
  if (!(to in seen)) return ""
  path = to
  for (x = to; x != from; x = prev[x]) path = prev[x] " " path
  return path
}

# Reports every folder cycle once: for each edge, the shortest way back to where it starts.
# Every edge that lies on some cycle shows up in at least one report.
function report_cycles(   i, j, u, v, path, chain, n, start, k, key, a, b, text, more, first) {
  for (i = 1; i <= node_count; i++) {
    for (j = 1; j <= node_count; j++) {
      u = nodes[i]
      v = nodes[j]
      if (!((u, v) in edge_count)) continue
      path = shortest_path(v, u)
      if (path == "") continue
      n = split(u " " path, chain, " ") - 1  # chain[n + 1] is u again
      start = 1
      for (k = 2; k <= n; k++) if (index_of[chain[k]] < index_of[chain[start]]) start = k
      key = ""
      for (k = 0; k < n; k++) key = key chain[(start + k - 1) % n + 1] " -> "
      key = key chain[start]
      if (key in reported) continue
      reported[key] = 1
      text = ""
      for (k = 0; k < n; k++) {
        a = chain[(start + k - 1) % n + 1]
        b = chain[(start + k) % n + 1]
        more = edge_count[a, b] - 1
        text = text sprintf("\n    %s -> %s: %s%s", a, b, edge_example[a, b], \
            more > 0 ? " (and " plural(more, "more include") ")" : "")
        if (k == 0) first = edge_example[a, b]
      }
      sub(/ includes /, ": includes ", first)
      printf "%s: the folders include each other in a cycle, %s%s\n", first, key, text
      count["cycle"]++
      violations++
    }
  }
}

function plural(n, word) { return n " " word (n == 1 ? "" : "s") }

BEGIN {
  node_count = split("platform core/save core items/catalogue items options shop crafting " \
      "progression adventure visitors scenes app", nodes, " ")
  for (i = 1; i <= node_count; i++) index_of[nodes[i]] = i
  split("core core/save items items/catalogue options shop crafting progression adventure " \
      "visitors", g, " ")
  for (i in g) game[g[i]] = 1
  file_count = 0
}
/^K / { known[substr($0, 3)] = 1; next }
/^S / { files[++file_count] = substr($0, 3); next }
END {
  for (f = 1; f <= file_count; f++) check_file(files[f])
  if (unreadable) {
    printf "check-layers: stopped, as not every file could be read\n" > "/dev/stderr"
    exit 2
  }
  report_cycles()
  if (violations == 0) {
    printf "check-layers: every include in %s follows the layers\n", plural(file_count, "file")
    exit 0
  }
  split("platform sdl upward hub cycle", kinds, " ")
  split("include|SDL include|include|include|folder cycle", nouns, "|")
  split(" from platform/ reaching up| outside app/| reaching up a layer| of a feature in the " \
      "game manager header|", tails, "|")
  parts = ""
  for (i = 1; i <= 5; i++) {
    if (count[kinds[i]] == 0) continue
    parts = parts (parts == "" ? "" : ", ") plural(count[kinds[i]], nouns[i]) tails[i]
  }
  printf "check-layers: %s in %s: %s\n", plural(violations, "layer violation"), \
      plural(file_count, "file"), parts
  exit 1
}
' || status=$?
exit "$status"
