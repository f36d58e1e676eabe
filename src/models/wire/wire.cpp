/*
 * Moves values in either direction through one set of methods: each takes the caller's value by
 * reference and either overwrites it from the reader or hands it to the writer. One list of fields
 * can therefore serve both directions.
 */
#include "models/wire/wire.h"

#include <stdexcept>

#include "models/common/date_time_extensions.h"

namespace zubo {

void Wire::Packed(std::uint32_t& value) {
  if (IsReading()) {
    value = _reader->ReadPacked32();
  } else {
    _writer->WritePacked(value);
  }
}

void Wire::Packed(std::uint64_t& value) {
  if (IsReading()) {
    value = _reader->ReadPacked64();
  } else {
    _writer->WritePacked(value);
  }
}

void Wire::ByteArray(std::vector<std::uint8_t>& bytes) {
  if (IsReading()) {
    bytes = _reader->ReadByteArray();
  } else {
    _writer->WriteByteArray(bytes);
  }
}

// Bad input is expected when reading and only fails the reader, so the caller must check it; when
// writing, the same condition throws.
void Wire::Require(bool condition, std::string_view reason) {
  if (condition) {
    return;
  }
  if (!IsReading()) {
    throw std::invalid_argument(
        "The wire cannot carry this record: a part is missing or a collection is too large");
  }
  _reader->Fail(std::string(reason));
}

void Wire::Field(double& value) {
  if (IsReading()) {
    value = _reader->ReadDouble();
  } else {
    _writer->WriteDouble(value);
  }
}

void Wire::Field(std::string& text) {
  if (IsReading()) {
    text = _reader->ReadString();
  } else {
    _writer->WriteString(text);
  }
}

void Wire::Field(DateTime& date) {
  if (IsReading()) {
    date = DateTimeExtensions::FromUnixTimestamp(_reader->Read<std::int32_t>());
  } else {
    _writer->Write(DateTimeExtensions::ToUnixTimestamp(date));
  }
}

void Wire::Field(std::vector<bool>& flags) {
  // A `std::vector<bool>` does not store its flags as separate bytes, so they travel through a
  // byte list; a nonzero byte reads as true.
  std::vector<std::uint8_t> bytes(flags.begin(), flags.end());
  Field(bytes);
  if (IsReading()) {
    flags.assign(bytes.begin(), bytes.end());
  }
}

// Every item takes at least a byte, so a count above the bytes left is refused before any is read.
// A negative count stands for no items.
std::size_t Wire::PlausibleCount(std::int64_t count) {
  // Compares by value across signedness, so -1 passes here and becomes 0 below, where a plain
  // unsigned comparison would see a huge count.
  Require(std::cmp_less_equal(count, _reader->Remaining()));
  return count < 0 || _reader->Failed() ? 0 : static_cast<std::size_t>(count);
}

}  // namespace zubo
