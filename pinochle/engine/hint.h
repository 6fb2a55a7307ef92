// The hint and the hand analysis built on the opponent's own evaluation of the player's hand,
// the hint carried out through the player's own gesture entries, the laid meld types, the
// card matrix behind Recall and the distribution window, the Explain window's texts, and one
// pass of the AutoPlayer's loop (the window's AutoPlayer and the self-play driver both call it).
#pragma once

#include <string>
#include <vector>

#include "pinochle/engine/game.h"
#include "pinochle/engine/table_ops.h"

namespace pinochle {

void CmdSuggest(Game& game);
void AnalyzePlayerHand(Game& game);
// Builds the plan and the text (mode 1 the hint, 4 the analysis), shows the box unless the
// AutoPlayer runs, and carries out the hint when asked.
void ShowHintOrAnalysis(Game& game, int mode);
// The text the hint or the analysis box shows; fills the plan as ShowHintOrAnalysis does.
std::string BuildHintText(Game& game, int mode, bool& takeCard);
void ExecuteHintForPlayer(Game& game);
std::string ListMeldTypes(const Game& game);
std::string MeldLineText(const Game& game, const PlanStep& step);
std::vector<int> CollectMeldCards(const Game& game, int step, int& type);
void ShowPlayerMeldTypes(Game& game);
void ShowOpponentMeldTypes(Game& game);
int LoadCardMatrix(Game& game, int source, int clear);
std::string FormatRecallRow(int position);
// The distribution grid: the column labels, then one row per suit (the matrix is left in CardMatrix).
std::vector<std::string> CardDistributionRows(Game& game);
WizardTexts ExplainTexts(const Game& game, bool speechOn);
// Assist > Distribution and Assist > Explain: the windows with the grid and the texts above.
void ShowCardDistributionWindow(Game& game);
void ShowExplainWindow(Game& game);

// One pass of the AutoPlayer's loop; false once its menu item was unchecked (the loop ends).
bool AutoPlayerPass(Game& game);

}  // namespace pinochle
