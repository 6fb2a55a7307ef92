/*
 * Supplies the fixed texts that the Help menu's message boxes show. HelpText compares the item
 * name with its known keys and hands the matching list of lines to Lines, which joins them into
 * one string; AboutText builds its text from the program's title and version constants. Nothing is
 * stored between calls and no call depends on an earlier one. The main window converts the result
 * to a QString and shows it in a modal box.
 */
#include "bridge/ui/help_texts.h"

#include <initializer_list>

#include "bridge/ui/main_window.h"
#include "platform/runtime/conventions.h"

namespace bridge::ui {

namespace {

// The break is put before each line but the first, so the text never ends with one. An empty entry
// leaves a blank line: "a", "", "b" becomes a, CR LF, CR LF, b. An empty list gives an empty
// string.
std::string Lines(std::initializer_list<const char*> lines) {
  std::string text;
  bool first = true;
  for (const char* line : lines) {
    if (!first) text += "\r\n";
    text += line;
    first = false;
  }
  return text;
}

}  // namespace

// The match is exact, case included. The main window passes the same names under which it
// registers its menu items, so a key renamed here must be renamed there too, or the box opens with
// no text.
std::string HelpText(const std::string& item) {
  if (item == "MenuMouse")
    return Lines({
        "    The Left mouse button is used for the more",
        "obvious aspects of play.",
        "",
        "The Right mouse button will when",
        "    There is a fresh deck",
        "        Change the back of the deck of cards.",
        "    Bidding is going on",
        "        clicking on the bid table",
        "            will show the the points that bid would declare ",
        "        elsewhere",
        "            Show you what the computer would bid.",
        "    Playing is going on",
        "        Show you what the computer would play.",
        "",
        "If you use the menu options Show Computer Bid",
        "    or Show Computer Play the enter key will",
        "   make the default bid or play.",
        "",
        "Checking Show Points or Show Quick Tricks",
        "  displays this information in the bottom of the",
        " Bids Made window.",
    });
  // Commas decide the line breaks here, not the layout of the source. Neighbouring literals
  // without a comma between them are joined by the compiler into one line, so adding or losing a
  // comma changes the text shown.
  if (item == "MenuHelpConventions")
    return Lines({
        "    The Blackwood convention is, if either player in this partnership "
        "has ever made a jump bid, we assmue that a 4 NT bid is asking for aces.",
        "    The reply is 5,",
        " Clubs = no aces or 4 aces, Diamonds = 1, "
        "Hearts = 2, Spades = 3.",
        "   If he then bids 5 NT he is "
        "looking for kings. ",
        "   The reply is 5,",
        " Clubs = no kings or 4 kings, Diamonds = 1, "
        "Hearts = 2, Spades = 3. ",
        "",
        "    The Stayman convention is a "
        "non-jump club response to a NT open. ",
        "    The opener says, ",
        "both majors have 4 or more "
        "cards by bidding NT ,",
        "ethier has major 4 or more cards by bidding it, ",
        "and neither "
        "has 4 or more cards by bidding diamonds.",
    });
  if (item == "MenuHelpDefense")
    return Lines({
        "About defensive play. ",
        "    On the first lead in order of priority do one of these, lead our partner first bid suit, lead a "
        "major headed by less than the Queen that was never bid, fourth down form the longest strongest, one "
        "of the top two cards in a non trump suit, or lead trump.",
        "    In general when leading do not change suit. Leading the partners first sluffed suit is a good "
        "choice. If possible avoid leading away from an honor.",
        "    Second hand low, third hand high.",
        "    And never deny the setting trick.",
    });
  if (item == "MenuHelpOffense")
    return Lines({
        "On offensive play the game will play, one of 3 different plans. ",
        "    Cross Ruff is the plan of choice, take as many tricks with trump as possible.",
        "    Long Suit Establishment is the second choice, get rid of the trump, then play the long suit out",
        "    High Cards and Out is the last choice, no trump advantage. ",
        "    When we run out of leads we move to an End Game plan. ",
    });
  if (item == "MenuHelpPoints")
    return Lines({
        "This bidding portion of this game is based around a modified Goren point count system. ",
        "    Aces = 4 : Kings = 3 Queens = 2 : Jacks = 1 ",
        "    Short suits add 1 for each card less then 3 ",
        "    Long suits add 1 for the fifth card and",
        "        add 2 for each additional card",
        "    Defects are no aces and unprotected face cards subtract 1",
        "",
        "Some definitions ",
        "    A biddable suit is 4 card + 4 points or any 5 cards.",
        "    A rebiddable suit is 5 card + 3 points or any 6 cards. ",
        "    A rerebiddable suit is  7 card + 3 points or any 8 cards.",
        "    A trump fit is the knowledge of 8 cards in a suit in the partnership.",
        "",
        "At present the bidding includes both ",
        "    Blackwood, (4 NT) looking for slam controls with a trump fit and",
        "    Stayman, Club response to a NT opener looking for a major fit. ",
        "And it will include,",
        "    Gerber, to look for slam controls in NT.",
    });
  return {};
}

std::string AboutText() {
  // The conversion to std::string is needed because two character pointers cannot be added. Str
  // writes a leading space before a number such as 1 or 0, and that space is what parts the major
  // from the minor version.
  return "\r\n" + std::string(ProgramTitle) + "\r\nVersion " + platform::Str(ProgramVersionMajor) +
         platform::Str(ProgramVersionMinor) + "\r\nContract bridge for one player against three computer seats" +
         "\r\nPart of a suite of three card games";
}

}  // namespace bridge::ui
