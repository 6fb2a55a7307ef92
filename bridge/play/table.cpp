/*
 * Moves cards from the hands into the trick and from the trick to its winner, and lays the hands
 * out in display order. A deal is sorted first, then PlayCard runs once a seat and PickUpTrick
 * once a trick. The two share the trick state in Game: TrickNumber counts the tricks already
 * gathered, so the trick in progress is recorded at TrickNumber + 1. Seen and ShownOut grow as
 * cards appear. The window is reached through g.ops alone.
 */
#include "bridge/play/table.h"

#include <algorithm>

#include "bridge/game/game.h"
#include "bridge/game/play_cycle.h"
#include "bridge/game/table_ops.h"
#include "bridge/play/cards.h"
#include "bridge/play/finders.h"

namespace bridge {

namespace {

constexpr int C = 1, D = 2, H = 3, S = 4;

bool TrickIsEmpty(const Game& g) {
  for (int seat = 1; seat <= Seats; ++seat)
    if (g.CurrentTrickCards(seat) != 0) return false;
  return true;
}

bool WasPlayed(const Game& g, int card) {
  for (int seat = 1; seat <= Seats; ++seat)
    for (int trick = 1; trick <= std::min(g.TrickNumber, HandSize); ++trick)
      if (g.PlayedCards(seat, trick) == card) return true;
  return false;
}

void SetShownOut(Game& g, int seat, int suit) {
  if (seat >= 1 && seat <= Seats) g.SuitInfo(seat, suit).ShownOut = -1;
}

}  // namespace

// The empty-trick test comes before the suit test because LedSuit keeps its value after a trick is
// gathered; a leader would otherwise be held to the previous trick's suit.
bool IsPlayableCard(const Game& g, int seat, int card) {
  if (seat < 1 || seat > Seats || card < 1 || card > Cards) return false;
  bool held = false;
  for (int slot = 1; slot <= HandSize; ++slot) held = held || g.Hands(seat, slot) == card;
  if (!held) return false;
  if (TrickIsEmpty(g) || GetSuitOfCard(card) == g.LedSuit) return true;
  return CountSuit(g, seat, g.LedSuit) == 0;
}

void PlayCard(Game& g, int player, int card) {
  const int human = g.HumanSeat;
  // The human is asked for its own seat, and for its partner's seat when their side declares.
  if (human != 0 &&
      (player == human || (player == GetPartnerSeat(human) && g.HandInfo(human).DeclaringSide != 0 &&
                           !g.AwaitingHumanCard))) {
    g.AwaitingHumanCard = true;
    g.HumanCard = card;
    const int clicked = g.ops->WaitForHumanCard(g, player, card);
    g.AwaitingHumanCard = false;
    // Nothing but the waiting flag and HumanCard has changed yet, so leaving here keeps hand and
    // trick as they were.
    if (g.RestartRequest != 0) return;
    // The table refuses cards that are not in the row or do not follow suit; should one arrive
    // anyway, the suggested card stands.
    if (IsPlayableCard(g, player, clicked)) g.HumanCard = clicked;
    card = g.HumanCard;
  }
  if (g.TrickNumber == HandSize) return;

  // Shown-out marks from every suit a seat has seen all of.
  if (g.Declarer != 0 && g.Dummy != 0) {
    for (int suit = 1; suit <= 4; ++suit) {
      for (int seat = 1; seat <= Seats; ++seat) {
        // Seeing 13 cards of a suit means none is hidden from that seat. For declarer or dummy,
        // who see both their hands, the two defenders must be out. For a defender it is the
        // declarer who must be out, while the dummy lies open and may still hold some, hence the
        // count.
        if (CountSeenInSuit(g, seat, suit) != 13) continue;
        if (seat == g.Declarer || seat == g.Dummy) {
          SetShownOut(g, GetNextSeat(g.Dummy), suit);
          SetShownOut(g, GetRelativeSeat(g.Dummy, -1), suit);
        } else {
          SetShownOut(g, g.Declarer, suit);
          if (CountSuit(g, g.Dummy, suit) == 0) SetShownOut(g, g.Dummy, suit);
        }
      }
    }
  }

  // Held cards fill slots 1 to TricksLeft without gaps. After 10 tricks that is 3 slots; playing
  // slot 2 moves slot 3 down and zeroes slot 3.
  g.TricksLeft = HandSize - g.TrickNumber;
  int slot = 0;
  for (int i = 1; i <= g.TricksLeft; ++i)
    if (g.Hands(player, i) == card) slot = i;
  if (slot == 0 || card < 1 || card > Cards) return;  // not in the hand: nothing is played
  g.CardPlayed(card) = true;
  for (int i = slot; i < g.TricksLeft; ++i) g.Hands(player, i) = g.Hands(player, i + 1);
  g.Hands(player, g.TricksLeft) = 0;

  // The hand lost the card under the caller's player, but the trick is recorded under SeatToAct,
  // so the caller must pass the seat to act.
  player = g.SeatToAct;
  g.ops->ShowPlayedCard(player, card);

  const int suit = GetSuitOfCard(card);
  // A trump wins over any plain card or a lower trump. Once one has fallen, plain cards are no
  // longer compared, and a discard never matches the winning card's suit.
  if (suit == g.ContractTrumpSuit) {
    g.TrickTrumped = true;
    if (GetWinningCardSuit(g) != g.ContractTrumpSuit || GetRankOfCard(card) > GetWinningCardRank(g))
      g.WinningCard = card;
  } else if (!g.TrickTrumped) {
    if (suit == GetWinningCardSuit(g) && GetRankOfCard(card) > GetWinningCardRank(g)) g.WinningCard = card;
  }
  // The lead wins outright, whatever the comparison above made of a trick with no winning card
  // yet.
  if (player == g.TrickLeader) {
    g.WinningCard = card;
    g.LedSuit = suit;
    g.TrickLeaders(g.TrickNumber + 1) = player;
  }

  // A seat's first discard (a card of neither the led suit nor trumps) is recorded from the
  // card played, so a human's own discard counts, not the one suggested.
  if (player != g.TrickLeader && suit != g.LedSuit && suit != g.ContractTrumpSuit &&
      g.HandInfo(player).FirstDiscardSuit == 0) {
    g.HandInfo(player).FirstDiscardSuit = suit;
    g.HandInfo(player).FirstDiscardTrick = g.TrickNumber;
  }
  g.CurrentTrickCards(player) = card;
  g.PlayedCards(player, g.TrickNumber + 1) = card;
  for (int seat = 1; seat <= Seats; ++seat) g.Seen(seat, suit, GetRankOfCard(card)) = true;
  --g.SuitInfo(player, suit).Length;

  // After the fourth card SeatToAct stays on the last player; PickUpTrick moves it to the winner.
  bool complete = true;
  for (int seat = 1; seat <= Seats; ++seat) complete = complete && g.CurrentTrickCards(seat) != 0;
  if (complete)
    g.TrickComplete = true;
  else
    g.SeatToAct = GetNextSeat(player);

  if (!g.DummyShown) ShowDummy(g);
}

void ShowDummy(Game& g) {
  g.DummyShown = true;
  auto markHand = [&](int owner, int viewer) {
    if (owner < 1 || owner > Seats || viewer < 1 || viewer > Seats) return;
    for (int slot = 1; slot <= HandSize; ++slot) {
      const int card = g.Hands(owner, slot);
      if (card != 0) g.Seen(viewer, GetSuitOfCard(card), GetRankOfCard(card)) = true;
    }
  };
  // Every seat sees the dummy. Declarer and dummy both see the declarer's hand, and each defender
  // sees its own. The opening lead has left its hand by now, but PlayCard has already marked it
  // for all.
  if (g.Dummy != 0) {
    for (int seat = 1; seat <= Seats; ++seat) markHand(g.Dummy, seat);
    markHand(g.Declarer, g.Declarer);
    markHand(g.Declarer, g.Dummy);
    markHand(GetNextSeat(g.Declarer), GetNextSeat(g.Declarer));
    markHand(GetRelativeSeat(g.Declarer, -1), GetRelativeSeat(g.Declarer, -1));
  }
  g.ops->ShowDummy();
  ScoreHonours(g);
}

void PickUpTrick(Game& g) {
  if (g.TrickNumber > 12) return;
  int winner = 0;
  for (int seat = 1; seat <= Seats && winner == 0; ++seat)
    if (g.CurrentTrickCards(seat) == g.WinningCard) winner = seat;
  if (winner == 0) return;  // no card in the trick
  g.TrickLeader = winner;
  ++g.Tricks(SideOfSeat(winner));
  g.ops->ShowTrickTaken(winner);
  g.CurrentTrickCards.Fill(0);
  g.SeatToAct = winner;
  // Raised before TrickWinners is written, so the winner lands at the same index as this trick's
  // entry in TrickLeaders.
  ++g.TrickNumber;
  g.TrickWinners(g.TrickNumber) = winner;
  g.TricksLeft = HandSize - g.TrickNumber;
  g.TrickTrumped = false;
  g.TrickComplete = false;
  g.WinningCard = 0;
}

// Lengths are those left after the cards played, so a seat's order can change as its suits run
// out.
void ArrangedSuitOrder(const Game& g, int seat, int order[4]) {
  const int code = g.ArrangementCode;
  int h = code / 100 % 10;
  int d = code / 10 % 10;
  // Digits the arrangement dialog can leave at 0 take the group's first choice.
  if (h < 1 || h > 4) h = 1;
  if (d < 5 || d > 7) d = 5;
  int length[5] = {0, 0, 0, 0, 0};
  for (int suit = 1; suit <= 4; ++suit) length[suit] = g.SuitInfo(seat, suit).Length;
  int held = 0;
  for (int suit = 1; suit <= 4; ++suit) held += length[suit] > 0 ? 1 : 0;
  // The shorter black suit, if under three cards; 0 when the two are equal or the shorter has
  // three or more. With 2 clubs and 5 spades b is C. The reds follow in r.
  int b = 0;
  if (length[C] < length[S] && length[C] < 3)
    b = C;
  else if (length[S] < length[C] && length[S] < 3)
    b = S;
  int r = 0;
  if (length[D] < length[H] && length[D] < 3)
    r = D;
  else if (length[H] < length[D] && length[H] < 3)
    r = H;
  auto set = [&](int a1, int a2, int a3, int a4) {
    order[0] = a1;
    order[1] = a2;
    order[2] = a3;
    order[3] = a4;
  };
  // A void also comes here, whatever d says, because a fixed order can bring one colour together:
  // S H C D without hearts leaves S beside C. Here short suits steer the choice: for h 1 with
  // spades and hearts short, S D C H puts both at the ends, where a void drops out harmlessly.
  if (d == 5 || held < 4) {
    switch (h) {
      case 1:
        if (b == S && r == H) set(S, D, C, H);
        else if (r == D || (b == S && r == 0)) set(S, H, C, D);
        else set(H, S, D, C);
        break;
      case 2:
        if (b == C && r == D) set(C, H, S, D);
        else if (r == H || (b == C && r == 0)) set(C, D, S, H);
        else set(D, C, S, H);
        break;
      case 3:
        if (r == H && b == S) set(H, C, D, S);
        else if (r == H) set(H, S, D, C);
        else if (b == S) set(S, H, C, D);
        else set(C, H, D, S);
        break;
      default:
        if (r == D && b == C) set(D, S, H, C);
        else if (r == D) set(D, C, H, S);
        else if (b == C) set(C, D, S, H);
        else set(S, D, C, H);
        break;
    }
  } else if (d == 6) {
    static const int kOrders[4][4] = {{S, H, C, D}, {C, D, S, H}, {C, H, S, D}, {S, D, C, H}};
    set(kOrders[h - 1][0], kOrders[h - 1][1], kOrders[h - 1][2], kOrders[h - 1][3]);
  } else {
    static const int kOrders[4][4] = {{H, S, D, C}, {D, C, H, S}, {D, S, H, C}, {H, C, D, S}};
    set(kOrders[h - 1][0], kOrders[h - 1][1], kOrders[h - 1][2], kOrders[h - 1][3]);
  }
  // The trump suit to one end.
  const int trumps = g.ContractTrumpSuit;
  const int t = code / 1000 % 10;
  // t 1 brings trumps to the left end, 2 to the right, and other values leave them. With clubs as
  // trumps and t 1, S H C D has at 3 and becomes C H S D: exchanging suits two places apart keeps
  // the colours alternating.
  if (trumps >= 1 && trumps <= 4 && length[trumps] > 0) {
    int at = 0;
    for (int i = 0; i < 4; ++i)
      if (order[i] == trumps) at = i + 1;
    int o[4] = {order[0], order[1], order[2], order[3]};
    if (t == 1) {
      if (at == 3) set(o[2], o[1], o[0], o[3]);
      else if (at == 2) set(o[1], o[2], o[3], o[0]);
      else if (at == 4) set(o[3], o[0], o[1], o[2]);
    } else if (t == 2) {
      if (at == 2) set(o[0], o[3], o[2], o[1]);
      else if (at == 3) set(o[3], o[0], o[1], o[2]);
      else if (at == 1) set(o[1], o[2], o[3], o[0]);
    }
  }
}

void SortHands(Game& g) {
  const bool acesRight = g.ArrangementCode % 10 == 9;
  for (int seat = 1; seat <= Seats; ++seat) {
    g.HandSlotsFilled(seat) = 0;
    for (int slot = 1; slot <= HandSize; ++slot) g.Hands(seat, slot) = 0;
    int order[4];
    ArrangedSuitOrder(g, seat, order);
    // Slots fill from the right end of the row, so the last suit in the order goes in first.
    for (int position = 3; position >= 0; --position) {
      const int suit = order[position];
      for (int i = 1; i <= 13; ++i) {
        const int card = CardOf(suit, acesRight ? 14 - i : i);
        if (g.CardOwner(card) == seat) SortCards(g, seat, card);
      }
    }
  }
  g.ops->SetPipOrder();
}

// Appends at the next free slot, so the caller's order is the hand's order and SortHands must zero
// HandSlotsFilled first.
void SortCards(Game& g, int player, int card) {
  if (g.PlayInProgress && WasPlayed(g, card)) return;
  if (g.HandSlotsFilled(player) >= HandSize) return;
  const int slot = ++g.HandSlotsFilled(player);
  g.Hands(player, slot) = card;
  g.ops->PutCard(player, slot);
}

}  // namespace bridge
