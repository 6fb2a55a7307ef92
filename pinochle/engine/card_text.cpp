#include "pinochle/engine/card_text.h"

#include <map>
#include <sstream>

#include "pinochle/engine/cards.h"

namespace pinochle {

namespace {

constexpr std::string_view RankChars = "789JQKTA";
constexpr std::string_view SuitChars = "CDSH";

std::vector<std::string> Tokens(std::string_view text) {
  std::vector<std::string> out;
  std::string current;
  for (char c : text) {
    if (c == ' ' || c == ',' || c == '\t' || c == '\n') {
      if (!current.empty()) out.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) out.push_back(current);
  return out;
}

struct IntField {
  const char* name;
  int Game::*field;
};
struct BoolField {
  const char* name;
  bool Game::*field;
};
struct PrefIntField {
  const char* name;
  int Preferences::*field;
};
struct PrefBoolField {
  const char* name;
  bool Preferences::*field;
};

const PrefBoolField OptionFields[] = {
    {"stock64", &Preferences::PrefStock64},           {"deal16", &Preferences::PrefDeal16},
    {"sortbysuit", &Preferences::PrefSortBySuit},     {"noplayersort", &Preferences::PrefNoPlayerSort},
    {"scorebyround", &Preferences::PrefScoreByRound}, {"redpinochle", &Preferences::PrefRedPinochle},
    {"roundhouse", &Preferences::PrefRoundhouse},     {"roundhousebonus", &Preferences::PrefRoundhouseBonus},
    {"dixalone", &Preferences::PrefDixAlone},         {"alltricks", &Preferences::PrefAllTricks},
    {"mustoverplay", &Preferences::PrefMustOverPlay}, {"lasttrick", &Preferences::PrefLastTrick},
    {"dixdealt", &Preferences::PrefDixDealt},         {"autoknock", &Preferences::PrefAutoKnock},
};
const PrefIntField OptionIntFields[] = {{"skill", &Preferences::PrefOpponentSkill}};

const IntField StateFields[] = {
    {"deckcount", &Game::DeckCount},
    {"stocknext", &Game::StockNext},
    {"trumpsuit", &Game::TrumpSuit},
    {"trumpcard", &Game::TrumpCard},
    {"dealt", &Game::DealtCardsPerHand},
    {"trickstate", &Game::TrickState},
    {"sidetolead", &Game::SideToLead},
    {"lasttrickwinner", &Game::LastTrickWinner},
    {"playermaymeld", &Game::PlayerMayMeld},
    {"opponentmaymeld", &Game::OpponentMayMeld},
    {"meldinprogress", &Game::MeldInProgress},
    {"turnphase", &Game::TurnPhase},
    {"turncount", &Game::TurnCount},
    {"gamenumber", &Game::GameNumber},
    {"roundnumber", &Game::RoundNumber},
    {"roundstarter", &Game::RoundStarter},
    {"goal", &Game::Goal},
    {"playertricks", &Game::PlayerTricksWon},
    {"opponenttricks", &Game::OpponentTricksWon},
    {"playerround", &Game::PlayerRoundScore},
    {"opponentround", &Game::OpponentRoundScore},
    {"playergame", &Game::GamePointsPlayer},
    {"opponentgame", &Game::GamePointsOpponent},
    {"playertally", &Game::PlayerMeldTally},
    {"opponenttally", &Game::OpponentMeldTally},
    {"handgapslots", &Game::HandGapSlots},
    {"opponentgapslots", &Game::OpponentGapSlots},
};
const BoolField StateBoolFields[] = {{"meldspending", &Game::MeldsPending}, {"meldlaid", &Game::MeldLaidThisTurn}};

std::string UseText(const BArray<int, 1, HandSlots>& use) {
  std::ostringstream out;
  bool first = true;
  for (int n = 1; n <= HandSlots; ++n)
    if (use[n] != 0) {
      out << (first ? "" : " ") << CardText(10 * n) << ":" << use[n];
      first = false;
    }
  return out.str();
}

bool ReadUse(const std::string& text, BArray<int, 1, HandSlots>& use) {
  use.Fill(0);
  for (const std::string& t : Tokens(text)) {
    const auto colon = t.find(':');
    if (colon == std::string::npos) return false;
    const int card = ParseCard(t.substr(0, colon));
    if (card <= 0 || card == EmptySlot) return false;
    use[card / 10] = std::stoi(t.substr(colon + 1));
  }
  return true;
}

}  // namespace

int ParseCard(std::string_view text) {
  if (text == "--") return EmptySlot;
  if (text == "..") return 0;
  if (text.size() < 3 || text.size() > 4) return -1;
  const auto r = RankChars.find(text[0]);
  const auto s = SuitChars.find(text[1]);
  if (r == std::string_view::npos || s == std::string_view::npos) return -1;
  if (text[2] != 'a' && text[2] != 'b') return -1;
  int mark = 0;
  if (text.size() == 4) {
    if (text[3] < '0' || text[3] > '9') return -1;
    mark = text[3] - '0';
  }
  return CardCode(static_cast<int>(r) + 1, static_cast<int>(s) + 1, text[2] == 'a' ? 1 : 2) + mark;
}

std::vector<int> ParseCards(std::string_view text) {
  std::vector<int> out;
  for (const std::string& t : Tokens(text)) out.push_back(ParseCard(t));
  return out;
}

std::string CardText(int code) {
  if (code == EmptySlot) return "--";
  if (code <= 0 || code / 10 > FullDeck) return "..";
  std::string t;
  t += RankChars[GetCardRank(code) - 1];
  t += SuitChars[GetCardSuit(code) - 1];
  t += GetCardRankIndex(code) % 2 != 0 ? 'a' : 'b';
  if (code % 10 != 0) t += static_cast<char>('0' + code % 10);
  return t;
}

std::string CardsText(const std::vector<int>& codes) {
  std::string out;
  for (size_t i = 0; i < codes.size(); ++i) out += (i ? " " : "") + CardText(codes[i]);
  return out;
}

void SetHand(Game& game, int side, std::string_view text) {
  const bool player = side == SidePlayer;
  auto& hand = player ? game.PlayerHand : game.OpponentHand;
  auto& starts = player ? game.HandGroupStarts : game.OpponentGroupStarts;
  auto& types = player ? game.PlayerGroupMeldTypes : game.OpponentGroupMeldTypes;
  int& slots = player ? game.PlayerSlotCount : game.OpponentSlotCount;
  int& gaps = player ? game.PlayerGapCount : game.OpponentGapCount;
  hand.Fill(EmptySlot);
  starts.Fill(NoGroup);
  types.Fill(0);
  slots = gaps = 0;
  int groups = 0;
  for (const std::string& t : Tokens(text)) {
    if (t[0] == '|') {
      ++groups;
      starts[groups] = slots + 1;
      types[groups] = t.size() > 1 ? std::stoi(t.substr(1)) : 0;
      continue;
    }
    const int card = ParseCard(t);
    if (card < 0 || slots >= HandSlots) continue;
    hand[++slots] = card;
    if (card == EmptySlot) ++gaps;
  }
  RecountPlayerCards(game);
  RecountOpponentCards(game);
  if (player) ClearCardSelection(game);
}

std::string HandText(const Game& game, int side) {
  const bool player = side == SidePlayer;
  const auto& hand = player ? game.PlayerHand : game.OpponentHand;
  const auto& starts = player ? game.HandGroupStarts : game.OpponentGroupStarts;
  const auto& types = player ? game.PlayerGroupMeldTypes : game.OpponentGroupMeldTypes;
  const int slots = player ? game.PlayerSlotCount : game.OpponentSlotCount;
  std::string out;
  for (int s = 1; s <= slots; ++s) {
    for (int g = 1; g <= MaxGroups && starts[g] != NoGroup; ++g)
      if (starts[g] == s) out += (out.empty() ? "|" : " |") + std::to_string(types[g]) + ":";
    out += (out.empty() ? "" : " ") + CardText(hand[s]);
  }
  return out;
}

std::string PositionText(const Game& game) {
  std::ostringstream out;
  out << "options:";
  for (const auto& f : OptionFields) out << " " << f.name << "=" << (game.*(f.field) ? 1 : 0);
  for (const auto& f : OptionIntFields) out << " " << f.name << "=" << game.*(f.field);
  out << "\nstate:";
  for (const auto& f : StateFields) out << " " << f.name << "=" << game.*(f.field);
  for (const auto& f : StateBoolFields) out << " " << f.name << "=" << (game.*(f.field) ? 1 : 0);
  out << "\ndeck:";
  for (int i = 1; i <= game.DeckCount; ++i) out << " " << CardText(game.Deck[i]);
  out << "\nplayer: " << HandText(game, SidePlayer);
  out << "\nplayer_use: " << UseText(game.PlayerMeldUse);
  out << "\nopponent: " << HandText(game, SideOpponent);
  out << "\nopponent_use: " << UseText(game.OpponentMeldUse);
  out << "\ntricks:";
  for (int i = 1; i <= game.TrickCardCount; ++i) out << " " << CardText(game.TrickCards[i]);
  out << "\nlog:";
  for (const RoundLogRecord& r : game.RoundLog)
    out << " " << r.Side << " " << r.Points << " " << CardText(r.Card1) << " " << CardText(r.Card2) << " "
        << r.Description << ";";
  out << "\n";
  return out.str();
}

bool ReadPosition(Game& game, const std::string& text) {
  std::map<std::string, std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    lines[line.substr(0, colon)] = colon + 1 < line.size() ? line.substr(colon + 1) : "";
  }
  for (const char* key : {"options", "state", "deck", "player", "opponent", "tricks"})
    if (!lines.count(key)) return false;
  Game copy = game;
  auto readPairs = [](const std::string& s, std::map<std::string, int>& values) {
    for (const std::string& t : Tokens(s)) {
      const auto eq = t.find('=');
      if (eq == std::string::npos) return false;
      values[t.substr(0, eq)] = std::stoi(t.substr(eq + 1));
    }
    return true;
  };
  std::map<std::string, int> values;
  if (!readPairs(lines["options"], values) || !readPairs(lines["state"], values)) return false;
  for (const auto& f : OptionFields)
    if (values.count(f.name)) copy.*(f.field) = values[f.name] != 0;
  for (const auto& f : OptionIntFields)
    if (values.count(f.name)) copy.*(f.field) = values[f.name];
  for (const auto& f : StateFields)
    if (values.count(f.name)) copy.*(f.field) = values[f.name];
  for (const auto& f : StateBoolFields)
    if (values.count(f.name)) copy.*(f.field) = values[f.name] != 0;
  const std::vector<int> deck = ParseCards(lines["deck"]);
  if (static_cast<int>(deck.size()) != copy.DeckCount || copy.DeckCount > FullDeck) return false;
  copy.Deck.Fill(0);
  for (size_t i = 0; i < deck.size(); ++i) {
    if (deck[i] < 0) return false;
    copy.Deck[static_cast<int>(i) + 1] = deck[i];
  }
  SetHand(copy, SidePlayer, lines["player"]);
  SetHand(copy, SideOpponent, lines["opponent"]);
  if (!ReadUse(lines["player_use"], copy.PlayerMeldUse) || !ReadUse(lines["opponent_use"], copy.OpponentMeldUse))
    return false;
  const std::vector<int> tricks = ParseCards(lines["tricks"]);
  if (tricks.size() > static_cast<size_t>(MaxTrickCards)) return false;
  copy.TrickCards.Fill(0);
  copy.TrickCardCount = static_cast<int>(tricks.size());
  for (size_t i = 0; i < tricks.size(); ++i) {
    if (tricks[i] <= 0) return false;
    copy.TrickCards[static_cast<int>(i) + 1] = tricks[i];
  }
  copy.RoundLog.clear();
  std::string log = lines["log"];
  size_t pos = 0;
  while (pos < log.size()) {
    const size_t end = log.find(';', pos);
    if (end == std::string::npos) break;
    std::istringstream r(log.substr(pos, end - pos));
    RoundLogRecord rec;
    std::string c1, c2;
    if (!(r >> rec.Side >> rec.Points >> c1 >> c2)) return false;
    rec.Card1 = ParseCard(c1);
    rec.Card2 = ParseCard(c2);
    std::getline(r >> std::ws, rec.Description);
    copy.RoundLog.push_back(rec);
    pos = end + 1;
  }
  game = copy;
  return true;
}

std::string CheckInvariants(const Game& game) {
  std::ostringstream problems;
  if (game.StockNext == 0) return "";
  BArray<int, 1, FullDeck> seen{};
  auto count = [&](int code, const char* where) {
    const int n = code / 10;
    if (n < 1 || n > FullDeck) {
      problems << "a bad card code " << code << " in " << where << "\n";
      return;
    }
    if (game.DeckCount == 48 && GetCardRank(code) <= RankEight)
      problems << CardText(code) << " in " << where << " with the 48-card deck\n";
    ++seen[n];
  };
  auto checkHand = [&](const BArray<int, 1, HandSlots>& hand, int slots, int gaps, int cards,
                       const BArray<int, 1, MaxGroups>& starts, const char* name) {
    if (slots < 0 || slots > HandSlots) {
      problems << name << " slot count " << slots << "\n";
      return;
    }
    int g = 0;
    for (int s = 1; s <= slots; ++s) {
      if (hand[s] == EmptySlot) ++g;
      else count(hand[s], name);
    }
    for (int s = slots + 1; s <= HandSlots; ++s)
      if (hand[s] != EmptySlot) problems << name << " holds a card beyond its slots at " << s << "\n";
    if (g != gaps) problems << name << " gap count " << gaps << ", counted " << g << "\n";
    if (cards != slots - gaps) problems << name << " card count " << cards << "\n";
    int previous = 0;
    for (int k = 1; k <= MaxGroups && starts[k] != NoGroup; ++k) {
      const int st = starts[k];
      // A card played from a group leaves a gap, even at the group's start.
      if (st <= previous + 1 || st > slots || hand[st - 1] != EmptySlot)
        problems << name << " group " << k << " starts at " << st << "\n";
      previous = st;
    }
  };
  checkHand(game.PlayerHand, game.PlayerSlotCount, game.PlayerGapCount, game.PlayerCardCount, game.HandGroupStarts,
            "the player's hand");
  checkHand(game.OpponentHand, game.OpponentSlotCount, game.OpponentGapCount, game.OpponentCardCount,
            game.OpponentGroupStarts, "the opponent's hand");
  for (int i = game.StockNext; i <= game.DeckCount; ++i) count(game.Deck[i], "the stock");
  for (int i = 1; i <= game.TrickCardCount; ++i) {
    count(game.TrickCards[i], "the tricks");
    const int mark = game.TrickCards[i] % 10;
    if (mark != MarkOpponentPlayed && mark != MarkPlayerPlayed)
      problems << "trick card " << i << " carries the mark " << mark << "\n";
  }
  for (int n = 1; n <= FullDeck; ++n) {
    const bool inDeck = game.DeckCount == 64 || GetCardRank(10 * n) > RankEight;
    if (inDeck && seen[n] != 1) problems << CardText(10 * n) << " is held " << seen[n] << " times\n";
  }
  const int diff = game.PlayerCardCount - game.OpponentCardCount;
  if (diff < -1 || diff > 1)
    problems << "hands of " << game.PlayerCardCount << " and " << game.OpponentCardCount << " cards\n";
  if (game.TrickState != StockPhase && game.TrickState != PlayOff) problems << "trick state " << game.TrickState << "\n";
  if (game.TrickState == PlayOff && CountStockRemaining(game) != 0) problems << "a play-off with stock left\n";
  for (int flag : {game.PlayerMayMeld, game.OpponentMayMeld})
    if (flag != -1 && flag != 0 && flag != 1) problems << "a may-meld flag " << flag << "\n";
  int selected = 0;
  for (int s = 1; s <= HandSlots; ++s)
    if (game.PlayerCardSelected[s]) {
      ++selected;
      if (s > game.PlayerSlotCount || game.PlayerHand[s] == EmptySlot) problems << "an empty slot " << s << " is selected\n";
    }
  if (selected != game.SelectedCount) problems << "selected count " << game.SelectedCount << ", flags " << selected << "\n";
  return problems.str();
}

}  // namespace pinochle
