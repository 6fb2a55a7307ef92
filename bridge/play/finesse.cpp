// The finesse finder, the partner-finesse test and the unblocking choice the declarer's plans
// share. The leader is TrickLeader (also the seat to act), p its partner.
#include "bridge/play/card_play.h"
#include "bridge/play/play_words.h"

namespace bridge {

using namespace words;

namespace {

// The side's three highest ranks of the suit and who holds them.
struct TopThree {
  // Slots 1 to 3 match the n passed to the finders, and slot 0 is not used. A rank left at 0 means
  // the side holds fewer than n cards of the suit.
  int r[4] = {0, 0, 0, 0};
  int h[4] = {0, 0, 0, 0};
};

TopThree SideTopThree(const Game& g, int suit) {
  TopThree t;
  for (int n = 1; n <= 3; ++n) {
    t.r[n] = SideNthHighestRank(g, suit, n);
    t.h[n] = SideNthHighestHolder(g, suit, n);
  }
  return t;
}

}  // namespace

// Returns the card the leader should start the finesse with, or 0 when there is none. The suit
// must be held in both hands, one to lead from and one to lead towards.
int FindFinesse(Game& g, int suit, int maxGap) {
  const int leader = g.TrickLeader, p = Partner(leader);
  if (!Holds(g, leader, suit) || !Holds(g, p, suit) || !OnDeclaringSide(g, leader)) return 0;
  const int out = Out(g, suit);
  const TopThree t = SideTopThree(g, suit);
  auto gap = [&](int a, int b) { return Between(g, suit, a, b); };
  if (TopRank(g, p, suit) > out) {
    // With 13 and 11 in the partner's hand and 12 still out, g12 is 1, so the low card is led
    // towards the 11. A gap of 0 leaves nothing to finesse against.
    const int g12 = gap(t.r[1], t.r[2]);
    if (g12 >= 1 && g12 <= maxGap) {
      if (gap(t.r[2], t.r[3]) == 0) return TopCard(g, suit);
      if (t.h[2] == p) return BottomCard(g, suit);
    }
    return 0;
  }
  if (TopRank(g, leader, suit) > out) return 0;
  // Nobody on our side holds a winner here. A low lead towards the partner is right when his card
  // sits directly under the highest one out, or is joined to it through our own touching cards, as
  // with his 12 when only 13 is higher.
  if (gap(out, t.r[1]) == 0 && Level(g) < 5) {
    if (t.h[1] == p) return BottomCard(g, suit);
    if (gap(t.r[1], t.r[2]) == 0 && t.h[2] == p) return BottomCard(g, suit);
    if (gap(t.r[1], t.r[2]) == 0 && gap(t.r[2], t.r[3]) == 0 && t.h[3] == p) return BottomCard(g, suit);
  }
  return 0;
}

// Turns FindFinesse round: could the partner, once on lead, finesse towards the leader's hand? A
// leader with a single card would have no choice to make, so that is refused early.
bool PartnerCanFinesse(Game& g, int suit, int maxGap) {
  const int leader = g.TrickLeader, p = Partner(leader);
  if (!OnDeclaringSide(g, p) || !Holds(g, leader, suit) || !Holds(g, p, suit)) return false;
  if (CountSuit(g, leader, suit) == 1) return false;
  const int out = Out(g, suit);
  const TopThree t = SideTopThree(g, suit);
  auto gap = [&](int a, int b) { return Between(g, suit, a, b); };
  const bool partnerTop = TopRank(g, p, suit) > out;
  const bool leaderTop = TopRank(g, leader, suit) > out;
  // Both hands have a winner, so a finesse needs the third card. With 13 opposite 12 and 10, and
  // 11 out, the gap from 13 to 10 is 1 and the leader holds the 10, so the answer is true.
  if (partnerTop && leaderTop) return gap(t.r[1], t.r[3]) > 0 && t.h[3] == leader;
  if (partnerTop) {
    const int g12 = gap(t.r[1], t.r[2]);
    if (g12 < 1 || g12 > maxGap) return false;
    if (gap(t.r[2], t.r[3]) == 0) return t.h[2] == leader || t.h[3] == leader;
    return t.h[2] == leader;
  }
  if (leaderTop) {
    if (gap(t.r[1], t.r[2]) > maxGap) return false;
    if (gap(t.r[2], t.r[3]) > 0) return t.h[2] == leader;
    return t.h[1] == leader && t.h[2] == leader && Holds(g, p, suit);
  }
  return false;
}

// The tests run in order and the first match decides. A result of 0 means no view on the suit,
// which can happen only when lowFlag is not -1.
int ChooseUnblockCard(Game& g, int suit, int lowFlag) {
  const int leader = g.TrickLeader, p = Partner(leader);
  const int out = Out(g, suit);
  const int lc = CountSuit(g, leader, suit), pc = CountSuit(g, p, suit);
  const int lt = TopRank(g, leader, suit), pt = TopRank(g, p, suit);
  const std::string strain = Strain(suit);
  if (lc < pc) {
    Say(g, "Unblock " + strain + " by going high because we have " + "fewer than our partner. ");
    return TopCard(g, suit);
  }
  if (pc == 1 && pt <= out && Between(g, suit, pt, lt) > 0) {
    Say(g, "Unblock " + strain + " by going high because he has only one its not a winner. ");
    return TopCard(g, suit);
  }
  // With the partner void and no winner here, the second of two touching tops does the same work
  // as the first, so the top one is kept.
  if (pc == 0 && lt <= out) {
    if (lc > 1 && Between(g, suit, lt, SecondRank(g, leader, suit)) == 0) {
      Say(g, strain + "go second highest because he has none of these and we dont have a winner but our two top "
                      "cards are adjacent. ");
      return HighestCardBelow(g, suit, lt);
    }
    Say(g, strain + "go low because he has none of these and we dont have a winner. ");
    return BottomCard(g, suit);
  }
  if (pc == 0) {
    Say(g, strain + "Go high because he has none of these and we have a winner. ");
    return TopCard(g, suit);
  }
  const bool leaderHasTop = SideNthHighestHolder(g, suit, 1) == leader;
  const bool leaderHasTopTwo = leaderHasTop && SideNthHighestHolder(g, suit, 2) == leader;
  if (((leaderHasTop && pc == 1) || (leaderHasTopTwo && (pc == 2 || pc == 3))) && pt <= out &&
      Between(g, suit, pt, lt) > 0) {
    Say(g, "We are good, he is not. ");
    return TopCard(g, suit);
  }
  if (lowFlag == -1) {
    Say(g, "Unblock " + strain + " by going low because we have " +
               "more than our partner and our partner has more than 1 or it is good. ");
    return BottomCard(g, suit);
  }
  return 0;
}

}  // namespace bridge
