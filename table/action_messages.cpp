// Message texts: see action_messages.h.
#include "table/action_messages.h"

namespace table {

namespace {
// MeldCount has to be tested too, because any KnockState other than SidePlayer passes the second
// test. AssistWindowTexts compares with SideOpponent instead.
bool OpponentHasKnocked(const gin::Game& game) { return game.MeldCount > 0 && game.KnockState != gin::SidePlayer; }
}  // namespace

int ResolveActionCode(const gin::Game& game, int code) {
  if (code != 14) return code;
  // The mode is tested before the selection, so one selected card in NewMeldMode gives 141, not
  // 142.
  if (game.NewMeldMode) return 141;
  if (game.SelectedCount == 1) return 142;
  return 143;
}

// Expects a code that has been through ResolveActionCode: a plain 14 has no case here and gives an
// empty text.
std::string ActionMessageText(const gin::Game& game, int code) {
  switch (code) {
    case 1: return "Wait for your turn.";
    case 2: return OpponentHasKnocked(game) ? "Opponent has knocked." : "Discard to end your turn.";
    case 3: return "There are no more cards.";
    case 6: return "Select cards for melding first.";
    case 7: return "Complete unfinished meld first.";
    case 8: return "Take a card to start your turn.";
    case 9: return "You must discard your last card.";
    case 10: return "You haven't taken a card yet.";
    case 11: return "Deselect cards before discarding.";
    case 12: return "Cannot select more than thirteen cards.";
    case 13: return "You must have a discardable card.";
    case 141: return "These cards cannot meld together.";
    case 142: return "Selected card doesn't fit meld.";
    case 143: return "Selected cards do not fit meld.";
    case 15: return "Cannot discard the card you just took.";
    case 17: return "Nothing to undo.";
    case 18: return "Double-click right button to discard.";
    case 20: return "Too many points left in hand.";
    case 21: return "You can't layoff on opponent's Gin.";
    default: return {};
  }
}

// Takes the unresolved code, unlike ActionMessageText: one phrase serves every form of 14, while
// 141 to 143 would give silence. Spellings such as "jin" are for the ear and never reach the
// status text.
std::string SpokenActionMessage(const gin::Game& game, int code) {
  switch (code) {
    case 1: return "Wait for your turn.";
    case 2: return OpponentHasKnocked(game) ? "I have knocked." : "You must discard.";
    case 3: return "There are no more cards.";
    case 6: return "Select cards first.";
    case 7: return "Unfinished meld.";
    case 8: return "Take a card.";
    case 9: return "You must discard.";
    case 10: return "Take a card.";
    case 11: return "Dee select cards first.";
    case 12: return "Too many cards.";
    case 13: return "You must discard.";
    case 14: return "In valid meld.";
    case 15: return "Discard another.";
    case 17: return "Nothing to undo.";
    case 18: return "Double click right button to discard";
    case 20: return "Too many points.";
    case 21: return "I played a jin.";
    default: return {};
  }
}

// Resolved codes are compared, so with speech off code 14 rings twice in a row if one card was
// selected the first time (142) and two the second (143).
bool ActionMessageRings(const gin::Game& game, int resolvedCode) {
  return !game.PrefSpeakToMe && resolvedCode != game.LastActionCode;
}

framework::ActionMessageShow DecideActionMessage(gin::Game& game, int code) {
  framework::ActionMessageShow show;
  const int resolved = ResolveActionCode(game, code);
  // Decided before LastActionCode is overwritten below; after that the two codes would always be
  // equal and the bell would never ring.
  show.RingBell = ActionMessageRings(game, resolved);
  show.Speech = game.PrefSpeakToMe ? SpokenActionMessage(game, code) : std::string();
  show.SecondButton = code == 1 ? "" : "Assist";
  const std::string text = ActionMessageText(game, resolved);
  // Code 16, for example, has no text: show.Text then repeats the earlier message, although
  // LastActionCode still becomes 16.
  if (!text.empty()) game.ErrorMessage = text;
  game.LastActionCode = resolved;
  show.Box = game.PrefDisplayErrorBox;
  show.Text = game.ErrorMessage;
  return show;
}

bool BoxMovesPointer(const gin::Game& game) { return game.PrefAutoDialog && !game.AutoPlayRunning; }

// The phase picks the caption and texts; in the meld phase the choice narrows by cards held, cards
// selected, melds on the table and whether the opponent knocked. A phase without a case keeps the
// caption "Assist" and two empty texts.
AssistTexts AssistWindowTexts(const gin::Game& game) {
  AssistTexts t;
  const bool opponentKnocked = game.KnockState == gin::SideOpponent;
  const bool meldsOnTable = game.MeldCount > 0;
  // The first letter is left off so that the phrase can follow a capital "S" at the start of a
  // sentence or a small "s" after "If you can knock, ".
  const std::string selectThree = "elect three or more cards to make a new meld";
  switch (game.TurnPhase) {
    case gin::PhaseTakeCard:
      t.Caption = "Take A Card";
      t.First = "Take a new card from the stock.";
      t.Second = "Or you may take the card from the discard heap instead of a new card.";
      break;
    case gin::PhaseMeldOrDiscard:
      t.Caption = "Your Turn To Play";
      // Tested before the selection, so a last card gets these texts even when it is selected.
      if (game.PlayerCardCount == 1) {
        if (!opponentKnocked && !game.PrefDoubleGin) {
          t.First = "You must discard your last card.";
        } else {
          t.First = "You may meld your last card if you are able to.";
          t.Second = opponentKnocked ? "Or click on the mat to end the round." : "Or discard the last card to end your turn.";
        }
      } else if (game.SelectedCount > 0) {
        // Melds on the table come before the count: two selected cards may then go onto an
        // existing meld, but with no melds they are too few and the text asks for more.
        if (meldsOnTable)
          t.First =
              "If you wish, select more of your cards for melding. Then click on an existing meld, or on the mat for a "
              "new meld.";
        else if (game.SelectedCount < 3)
          t.First = "Select more of your cards for melding, then click on the mat to execute the meld.";
        else
          t.First = "Click on the mat to execute the meld.";
        t.Second = std::string("Or left-click on each of the highlighted cards to deselect them, ") +
                   (opponentKnocked ? "and then click on the mat to end the round." : "and then discard one of your cards.");
      } else {
        t.First = meldsOnTable ? "S" + selectThree + ", or select one or more cards to add to an existing meld."
                               : "If you can knock, s" + selectThree + ".";
        t.Second = opponentKnocked ? "Or click on the mat to end the round." : "Or discard one of your cards to end your turn.";
      }
      break;
    case gin::PhaseRoundOver:
      t.First.clear();
      t.Second.clear();
      break;
    default:
      break;
  }
  return t;
}

}  // namespace table
