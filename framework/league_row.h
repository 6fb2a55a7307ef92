// One row of a League Table, as the records of every program fill it and the League Table
// window shows it.
#pragma once

#include <string>

namespace framework {

struct LeagueRow {
  int Rank = 0;
  std::string Name;
  int Won = 0;
  int Lost = 0;
  long For = 0;
  long Against = 0;
  int Average = 0;
  bool operator==(const LeagueRow&) const = default;
};

}  // namespace framework
