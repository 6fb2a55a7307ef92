// The Assistant and the AutoPlayer's step: the player's turn planned by the opponent's own
// planner on exchanged hands, the plan written as numbered advice, and the plan carried out
// step by step through the player-action entries, exactly as the mouse would do it.
#pragma once

#include <string>

#include "gin/game.h"

namespace gin {

// Pauses of the executor between its steps (milliseconds; instant headless).
constexpr int AssistantStepPauseMs = 1000;
// The Assistant plans at this level unless the AutoPlayer runs (which plays at its own).
constexpr int AssistantSkill = 3;
// The caption of the advice box (" (Continued)" is appended for the second step).
constexpr const char* AssistantCaption = "Gin Rummy Assistant";

// One Assistant or AutoPlayer step: plan, advise (unless the AutoPlayer runs) and, when asked,
// carry the plan out. The callers set the phase and SideToMove = 100 first, and call it once
// more when AssistantContinues is set (the plan drew from the stock).
void RunAssistant(Game& game);
// AdviceText and PointerCard from TurnPlan.
void ComposeAssistantAdvice(Game& game);
// Carries BestPlan out for the player through the player-action entries; stops on the
// AutoPlayer stop request and when the round it started in has ended (RoundSerial).
void ExecutePlanForPlayer(Game& game);

// "Meld the ..." text of a set's rank: "Aces", "Sixes", "Kings".
std::string PluralRankName(int card);

}  // namespace gin
