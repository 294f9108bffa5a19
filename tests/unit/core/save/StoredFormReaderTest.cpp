/*
 * Checks that a player record is read back equal from its serialized bytes or from its text form,
 * and that the reader reports which of the two it was given. Input of neither form must come back
 * as an error whose text names the reason. Both tests walk a table of inputs made by serializing a
 * record, then altering the result or swapping in foreign text.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/save/PlayerDataSerializer.h"
#include "core/save/StoredFormReader.h"
#include "unit/core/save/NrbfTestStreams.h"

namespace anvil {
namespace {

TEST(StoredFormReaderTest, ReadsBothFormsAndSaysWhich) {
  const PlayerData data = test::BusyRecord(4);
  const auto cloud = PlayerDataSerializer::Serialize(data);
  const std::string local = PlayerDataSerializer::ToLocalForm(data);
  struct Input {
    std::string name;
    test::Bytes bytes;
    StoredForm form;
  };
  const std::vector<Input> inputs = {
      {"cloud bytes", cloud, StoredForm::Cloud},
      {"local text", test::AsBytes(local), StoredForm::Local},
      {"local text with a newline", test::AsBytes(local + "\n"), StoredForm::Local},
      {"local text with CRLF and spaces", test::AsBytes(local + " \r\n\t"), StoredForm::Local},
  };
  for (const Input& input : inputs) {
    SCOPED_TRACE(input.name);
    const auto read = StoredFormReader::Read(input.bytes);
    // Stops the test here on a failed read, since the lines below take the value out of the
    // result.
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read.value().data, data);
    EXPECT_EQ(read.value().form, input.form);
  }
}

TEST(StoredFormReaderTest, InputOfNeitherFormIsRefusedWithAReason) {
  const std::string local = PlayerDataSerializer::ToLocalForm(PlayerData{});
  test::Bytes cut = PlayerDataSerializer::Serialize(PlayerData{});
  // The first hundred bytes keep the start of the stream intact, so reading gets as far as a class
  // name that claims 10 bytes with 6 left.
  cut.resize(100);
  struct Bad {
    std::string name;
    test::Bytes bytes;
    std::string message;
  };
  const std::vector<Bad> cases = {
      {"empty", {}, "the input is empty"},
      {"leading whitespace", test::AsBytes(" " + local), "neither MS-NRBF bytes"},
      {"text", test::AsBytes("hello world\n"), "nor Base64 text of them"},
      {"Base64 of other bytes", test::AsBytes("aGVsbG8gd29ybGQh"),
       "Base64 text whose bytes are no player record: not an MS-NRBF stream"},
      {"cut cloud bytes", cut, "a class name claims 10 bytes but only 6 remain"},
  };
  for (const Bad& bad : cases) {
    SCOPED_TRACE(bad.name);
    const auto read = StoredFormReader::Read(bad.bytes);
    ASSERT_FALSE(read.ok());
    // Only a fragment has to match, so wording around it may change without breaking the case.
    EXPECT_NE(read.error().find(bad.message), std::string::npos) << read.error();
  }
}

}  // namespace
}  // namespace anvil
