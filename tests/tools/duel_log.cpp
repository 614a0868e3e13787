// duel_log <player name> <computer name> <file of random values>
//
// Plays a duel in which the player makes a normal attack as soon as it may, on
// the random values of the file (one per line, in [0, 1), used in order; a
// reseed does not change the sequence). Prints every line written to the
// battle log with the virtual time in milliseconds at which it was written,
// then the victory text.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "platform/core/random.h"
#include "tests/support/headless_duel.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: duel_log <player name> <computer name> <file of random values>\n";
    return 2;
  }
  std::ifstream in(argv[3]);
  if (!in) {
    std::cerr << "duel_log: cannot read " << argv[3] << "\n";
    return 2;
  }
  std::vector<double> values;
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    std::size_t used = 0;
    double v = -1;
    try {
      v = std::stod(line, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    if (used == 0 || !(v >= 0.0 && v < 1.0)) {
      std::cerr << "duel_log: not a value in [0, 1): " << line << "\n";
      return 2;
    }
    values.push_back(v);
  }

  qf::ScriptedRandom rng(std::move(values));
  qf::test::HeadlessDuel duel(argv[1], argv[2], rng);
  duel.RecordLog();
  bool won = false;
  try {
    won = duel.Run();
  } catch (const qf::ScriptedRandom::Exhausted&) {
    for (const auto& line : duel.log()) std::cout << line.at << ' ' << line.text << '\n';
    std::cerr << "duel_log: the random values ran out after " << rng.Used() << " draws\n";
    return 1;
  }
  for (const auto& line : duel.log()) std::cout << line.at << ' ' << line.text << '\n';
  if (!won) {
    for (const std::string& m : duel.port().messages) std::cerr << "duel_log: " << m << '\n';
    std::cerr << "duel_log: the duel ended without a winner\n";
    return 1;
  }
  for (const std::string& victory : duel.Victories()) std::cout << victory << '\n';
  return 0;
}
