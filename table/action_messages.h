// The texts of the gin rummy table's messages, apart from any window: the action messages
// (what the status bar shows and what is spoken for each code, code 14 resolved by what is
// selected), the bell rule, and the Assist window's texts for the turn phase.
#pragma once

#include <string>

#include "framework/ui/action_messages.h"
#include "gin/game.h"

namespace table {

// Code 14 (an invalid meld) as the case at hand: 141 a new meld, 142 one card selected, else
// 143. Other codes stay as they are.
int ResolveActionCode(const gin::Game& game, int code);
// The status-bar text of a (resolved) code; empty for a code without one.
std::string ActionMessageText(const gin::Game& game, int code);
// The spoken form of a code; empty for codes without one.
std::string SpokenActionMessage(const gin::Game& game, int code);
// The bell rings when speech is off and the resolved code differs from the code shown last.
bool ActionMessageRings(const gin::Game& game, int resolvedCode);
// What showing a (non-zero) code does: the bell, the speech, the box or the refusal field;
// the game's ErrorMessage takes the code's text (a code without one keeps the text before)
// and LastActionCode the resolved code.
framework::ActionMessageShow DecideActionMessage(gin::Game& game, int code);
// A message box puts the pointer on its default button with the dialog preference on, but
// never while the AutoPlayer runs: the pointer stays the user's.
bool BoxMovesPointer(const gin::Game& game);

// The Assist window: its caption and its two texts for the current turn phase.
struct AssistTexts {
  std::string Caption = "Assist";
  std::string First;
  std::string Second;
};
AssistTexts AssistWindowTexts(const gin::Game& game);

}  // namespace table
