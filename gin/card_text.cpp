// The short text form of cards, hands and melds, and the table checks: see card_text.h.
#include "gin/card_text.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>

#include "gin/cards.h"

namespace gin {

namespace {

// Index s stands for suit s + 1, the order the card codes use. ParseCard and CardText both read
// this array, so reordering it would change the card each text names.
constexpr char kSuitLetters[] = {'C', 'D', 'S', 'H'};

// Returns suit 1..4 for a letter in either case, or 0, which ParseCard takes as an unreadable
// card.
int SuitOfLetter(char c) {
  for (int s = 0; s < 4; ++s)
    if (kSuitLetters[s] == std::toupper(static_cast<unsigned char>(c))) return s + 1;
  return 0;
}

// Several separators in a row give no empty words, so "AC,  2C" yields two words.
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (c == ' ' || c == ',' || c == '\t' || c == '\n') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  // The last word has no separator behind it to push it.
  if (!word.empty()) words.push_back(word);
  return words;
}

}  // namespace

// Builds the card number first, then adds the optional mark as the last digit. "QS2" has rank 12
// and suit 3, so n = 2 * 13 + 12 = 38 and the code is 382.
int ParseCard(std::string_view text) {
  if (text == "--") return EmptySlot;
  // The branches below read t[0] and t[1] without a further length check.
  if (text.size() < 2) return -1;
  std::string t(text);
  for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  int n = 0;
  std::size_t pos = 0;
  if (t[0] == 'X') {
    const int k = t[1] - '0';
    if (k < 1 || k > 4) return -1;
    n = 52 + k;
    pos = 2;
  } else {
    int rank = 0;
    // "10" is the only rank of two characters and is tested first. A lone '1' is no rank, so "1H"
    // gives -1.
    if (t.compare(0, 2, "10") == 0) {
      rank = 10;
      pos = 2;
    } else {
      const char r = t[0];
      pos = 1;
      if (r == 'A') rank = 1;
      else if (r == 'T') rank = 10;
      else if (r == 'J') rank = 11;
      else if (r == 'Q') rank = 12;
      else if (r == 'K') rank = 13;
      else if (r >= '2' && r <= '9') rank = r - '0';
      else return -1;
    }
    // "10" passes the length check above but has no suit letter left to read.
    if (pos >= t.size()) return -1;
    const int suit = SuitOfLetter(t[pos]);
    if (suit == 0) return -1;
    ++pos;
    n = (suit - 1) * 13 + rank;
  }
  int mark = 0;
  // One digit at most may follow the card: "7D2" has mark 2, while "7D12" and "7DX" are refused.
  if (pos < t.size()) {
    if (pos + 1 != t.size() || !std::isdigit(static_cast<unsigned char>(t[pos]))) return -1;
    mark = t[pos] - '0';
  }
  return 10 * n + mark;
}

std::vector<int> ParseCards(std::string_view text) {
  std::vector<int> codes;
  for (const std::string& w : Words(text)) codes.push_back(ParseCard(w));
  return codes;
}

// The reverse of ParseCard. Tens are written with T and a zero mark is left out, so "10H" read and
// printed again becomes "TH".
std::string CardText(int code) {
  if (code == EmptySlot) return "--";
  const int n = code / 10;
  const int mark = code % 10;
  std::string text;
  if (n >= 53 && n <= 56) {
    text = "X" + std::to_string(n - 52);
  } else if (n >= 1 && n <= 52) {
    // For n = 38, 37 % 13 + 1 gives rank 12 (Q) and 37 / 13 gives index 2 (S).
    const int rank = (n - 1) % 13 + 1;
    static const char* kRanks[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "T", "J", "Q", "K"};
    text = std::string(kRanks[rank]) + kSuitLetters[(n - 1) / 13];
  } else {
    // A code that is no card is printed raw, so a failure message still shows it: -1 becomes
    // "?-1".
    return "?" + std::to_string(code);
  }
  if (mark != 0) text += std::to_string(mark);
  return text;
}

std::string CardsText(const std::vector<int>& codes) {
  std::string text;
  for (int c : codes) {
    if (!text.empty()) text += ' ';
    text += CardText(c);
  }
  return text;
}

void SetHand(Game& game, int side, std::string_view text) {
  const std::vector<int> codes = ParseCards(text);
  auto& hand = side == SidePlayer ? game.PlayerHand : game.OpponentHand;
  // Emptying all slots first leaves no card of the former hand past the new slot count, which
  // CheckInvariants would report.
  hand.Fill(EmptySlot);
  int gaps = 0;
  int slot = 0;
  for (int c : codes) {
    hand[++slot] = c;
    // A gap takes up a slot as well: "AC -- KH" gives three slots, one gap and, after the recount,
    // two cards.
    if (c == EmptySlot) ++gaps;
  }
  if (side == SidePlayer) {
    game.PlayerSlotCount = slot;
    game.PlayerGapCount = gaps;
    // The flags belong to slot numbers, so old ones would select whichever cards now lie in those
    // slots.
    game.PlayerCardSelected.Fill(false);
    game.SelectedCount = 0;
    game.PlayerGroupStart = NoGroup;
    RecountPlayerCards(game);
  } else {
    game.OpponentSlotCount = slot;
    game.OpponentGapCount = gaps;
    RecountOpponentCards(game);
  }
}

std::string HandText(const Game& game, int side) {
  std::vector<int> codes;
  const int count = side == SidePlayer ? game.PlayerSlotCount : game.OpponentSlotCount;
  for (int i = 1; i <= count; ++i)
    codes.push_back(side == SidePlayer ? game.PlayerHand[i] : game.OpponentHand[i]);
  return CardsText(codes);
}

int AddTableMeld(Game& game, std::string_view text) {
  std::vector<int> codes = ParseCards(text);
  const int index = ++game.MeldCount;
  TableMeld& meld = game.TableMelds[index];
  // Clears cards and ranks that an earlier meld may have left in this entry.
  meld = TableMeld{};
  meld.Count = static_cast<int>(codes.size());
  bool oneRank = true;
  bool hasAce = false, hasTwo = false;
  for (int c : codes) {
    oneRank = oneRank && GetCardRank(c) == GetCardRank(codes.front());
    hasAce = hasAce || GetCardRank(c) == 1;
    hasTwo = hasTwo || GetCardRank(c) == 2;
  }
  if (oneRank) {
    meld.Kind = KindSet;
    meld.Suit = EmptySlot;
    meld.TopRank = meld.BottomRank = GetCardRank(codes.front());
    // Suits run from high to low, the order SortMeldCards also gives a set.
    std::sort(codes.begin(), codes.end(),
              [](int a, int b) { return GetCardSuit(a) > GetCardSuit(b); });
  } else {
    // An ace is low only beside a two. "AC 2C 3C" becomes kind 4 with ranks 1..3; "QS KS AS"
    // becomes kind 5 with the ace as 14 and ranks 12..14.
    meld.Kind = hasAce && hasTwo ? KindLowAceRun : KindRun;
    meld.Suit = GetCardSuit(codes.front());
    // Reads meld.Kind, so the kind must be settled before the sort and before the two ranks are
    // taken.
    auto value = [&](int c) {
      const int r = GetCardRank(c);
      return r == 1 && meld.Kind == KindRun ? 14 : r;
    };
    std::sort(codes.begin(), codes.end(), [&](int a, int b) { return value(a) > value(b); });
    meld.TopRank = value(codes.front());
    meld.BottomRank = value(codes.back());
  }
  for (int i = 0; i < meld.Count; ++i) meld.Cards[i + 1] = codes[i];
  return index;
}

std::string DescribeGame(const Game& game) {
  std::ostringstream out;
  out << "phase " << game.TurnPhase << ", turn " << game.TurnNumber << ", side to move "
      << game.SideToMove << ", knock state " << game.KnockState << "\n";
  out << "player:   " << HandText(game, SidePlayer) << "\n";
  out << "opponent: " << HandText(game, SideOpponent) << "\n";
  std::vector<int> stock;
  // StockNext is 0 while a round is reset, and slot 0 lies outside Deck, so the stock is then
  // listed as empty.
  if (game.StockNext >= 1)
    for (int i = game.StockNext; i <= game.DeckCount; ++i) stock.push_back(game.Deck[i]);
  out << "stock:    " << CardsText(stock) << "\n";
  std::vector<int> pile;
  for (int i = 1; i <= game.DiscardCount; ++i) pile.push_back(game.DiscardPile[i]);
  out << "pile:     " << CardsText(pile) << "\n";
  for (int m = 1; m <= game.MeldCount; ++m) {
    const TableMeld& meld = game.TableMelds[m];
    std::vector<int> cards;
    for (int i = 1; i <= meld.Count; ++i) cards.push_back(meld.Cards[i]);
    out << "meld " << m << " (kind " << meld.Kind << ", " << meld.BottomRank << ".." << meld.TopRank
        << "): " << CardsText(cards) << "\n";
  }
  return out.str();
}

// Gathers card numbers without their marks, so one card held twice under different marks still
// counts as a duplicate.
std::string CheckInvariants(const Game& game) {
  std::ostringstream problems;
  std::multiset<int> seen;
  auto add = [&](int code, const char* where) {
    if (code == EmptySlot) return;
    const int n = code / 10;
    // Jokers are reported as well, since they are never dealt; a bad card is not added to the set.
    if (n < 1 || n > 52) {
      problems << "bad card " << code << " in " << where << "\n";
      return;
    }
    seen.insert(n);
  };
  auto checkHand = [&](const BArray<int, 1, HandSlots>& hand, int slots, int gaps, int cards,
                       const char* name) {
    // Stops before the loops, which would index outside the hand with such a count.
    if (slots < 0 || slots > HandSlots) {
      problems << name << " slot count " << slots << " out of range\n";
      return;
    }
    int held = 0, empty = 0;
    for (int i = 1; i <= slots; ++i) {
      if (hand[i] == EmptySlot) ++empty;
      else ++held;
      add(hand[i], name);
    }
    for (int i = slots + 1; i <= HandSlots; ++i)
      if (hand[i] != EmptySlot) problems << name << " holds a card past its last slot\n";
    if (empty != gaps) problems << name << " gap count " << gaps << ", counted " << empty << "\n";
    if (held != cards) problems << name << " card count " << cards << ", counted " << held << "\n";
  };
  checkHand(game.PlayerHand, game.PlayerSlotCount, game.PlayerGapCount, game.PlayerCardCount, "player hand");
  checkHand(game.OpponentHand, game.OpponentSlotCount, game.OpponentGapCount, game.OpponentCardCount,
            "opponent hand");
  if (game.StockNext >= 1)
    for (int i = game.StockNext; i <= game.DeckCount; ++i) add(game.Deck[i], "stock");
  for (int i = 1; i <= game.DiscardCount; ++i) add(game.DiscardPile[i], "discard pile");
  if (game.MeldCount < 0 || game.MeldCount > MaxTableMelds) problems << "meld count out of range\n";
  // A meld count already reported as too high must not lead the loop past the table array.
  for (int m = 1; m <= std::min(game.MeldCount, MaxTableMelds); ++m) {
    const TableMeld& meld = game.TableMelds[m];
    for (int i = 1; i <= meld.Count && i <= MaxMeldCards; ++i) add(meld.Cards[i], "table meld");
  }
  int selected = 0;
  // Looks at all slots rather than the used ones, so a flag left behind the hand shows up too.
  for (int i = 1; i <= HandSlots; ++i) selected += game.PlayerCardSelected[i] ? 1 : 0;
  if (selected != game.SelectedCount)
    problems << "selected count " << game.SelectedCount << ", counted " << selected << "\n";
  for (int n = 1; n <= 52; ++n) {
    // Zero means the card is lost, two or more that it is duplicated.
    const auto c = seen.count(n);
    if (c != 1) problems << "card " << CardText(10 * n) << " found " << c << " times\n";
  }
  return problems.str();
}

}  // namespace gin
