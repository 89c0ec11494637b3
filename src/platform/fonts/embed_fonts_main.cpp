// Build step: turns two console fonts (PSF) and a Hershey font (JHF) into the tables of fonts.cpp.
#include <zlib.h>

#include <array>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

constexpr int kCharacters = 256;
constexpr int kPrintableCharacters = '~' - ' ' + 1;

/// The whole file, unpacked if it is compressed.
std::string ReadFile(const std::string& path) {
  gzFile file = gzopen(path.c_str(), "rb");
  if (file == nullptr) throw std::runtime_error("cannot open " + path);
  std::string bytes;
  std::array<char, 4096> block{};
  for (int count = 0; (count = gzread(file, block.data(), block.size())) > 0;) {
    bytes.append(block.data(), count);
  }
  gzclose(file);
  return bytes;
}

/// The top rows of each glyph of a font that is in code page 437 order.
void WriteBitmapFont(std::ostream& out, const std::string& path, int rows) {
  constexpr int kHeaderSize = 4;
  const std::string font = ReadFile(path);
  const int stored_rows = font.size() > kHeaderSize && font.starts_with("\x36\x04") ? font[3] : 0;
  if (stored_rows < rows || std::ssize(font) < kHeaderSize + kCharacters * stored_rows) {
    throw std::runtime_error(path + " is not the expected console font");
  }
  out << "constexpr std::uint8_t kRows8x" << rows << "[][" << rows << "] = {\n";
  for (int character = 0; character < kCharacters; ++character) {
    out << '{';
    for (const unsigned char row : font.substr(kHeaderSize + character * stored_rows, rows)) {
      out << int{row} << ',';
    }
    out << "},\n";
  }
  out << "};\n";
}

/// A line is a glyph: eight characters of numbers, its two margins, then x, y pairs counted from 'R'.
void WriteStrokedFont(std::ostream& out, const std::string& path) {
  constexpr std::size_t kFirstPair = 10;
  std::istringstream font(ReadFile(path));
  std::string starts = "0";
  int points = 0;
  out << "constexpr StrokePoint kStrokePoints[] = {\n";
  for (int glyph = 0; glyph < kPrintableCharacters; ++glyph) {
    std::string line;
    if (!std::getline(font, line)) throw std::runtime_error(path + " has too few glyphs");
    bool pen_lifted = true;
    for (std::size_t at = kFirstPair; at + 1 < line.size(); at += 2) {
      if (line[at] != ' ') {
        out << '{' << line[at] - 'R' << ',' << line[at + 1] - 'R' << ',' << pen_lifted << "},";
        ++points;
      }
      pen_lifted = line[at] == ' ';
    }
    out << '\n';
    starts += ',' + std::to_string(points);
  }
  out << "};\nconstexpr int kStrokeStarts[] = {" << starts << "};\n";
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc != 5) throw std::runtime_error("usage: embed_fonts TALL.psf SMALL.psf STROKED.jhf OUTPUT");
    std::ostringstream tables;
    tables << std::boolalpha;
    WriteBitmapFont(tables, argv[1], 16);
    WriteBitmapFont(tables, argv[2], 8);
    WriteStrokedFont(tables, argv[3]);
    if (!(std::ofstream(argv[4]) << tables.str() << std::flush)) throw std::runtime_error("cannot write");
    return 0;
  } catch (const std::runtime_error& error) {
    std::cerr << "embed_fonts: " << error.what() << '\n';
    return 1;
  }
}
