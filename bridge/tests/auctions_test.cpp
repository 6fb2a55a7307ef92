// Whole auctions on hand-made deals with the computer at all four seats, one for each
// convention and competitive pattern: every call in order with its reasons word for word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/bidding/auction.h"
#include "bridge/game/game.h"
#include "bridge/game/selfplay.h"
#include "bridge/game/table_ops.h"
#include "fixtures/auction_referee.h"
#include "fixtures/deal_fixture.h"

namespace bridge {
namespace {

// Each call as it is shown, with the reasons that stood for it.
class ReasonRecorder : public TableOps {
 public:
  // Keeps a reference to the game and copies nothing from it, so the game has to outlive the
  // recorder. The test meets this by declaring its Game first, since locals are destroyed in
  // reverse order.
  explicit ReasonRecorder(const Game& g) : g_(g) {}
  // One type serves both sides of the comparison: ShowCall fills it from the running auction, and
  // the rows of kAuctions spell it out by hand. A field added here has to be given in the table as
  // well as in ShowCall.
  struct Step {
    // The first string is the short form that FormatCall yields, such as 1N, P, X or XX. The
    // second is the bidder's explanation. Both own their text, so an entry stays as it was after
    // the auction moves on.
    std::string call, why;
  };
  // Grows by one entry for each ShowCall and is not cleared here, so a recorder serves one
  // auction. It is public because the test reads it directly once RunAuction has returned.
  std::vector<Step> steps;
  // The table hook through which the auction reports a call. The seat is dropped because position
  // tells it: the dealer calls first and the turn passes clockwise, so the entry at index 4 is the
  // dealer's second call. The order of the reports is therefore part of what is tested.
  void ShowCall(int /*seat*/, int strain, int level) override {
    // Two encodings meet here. With strain 0 the call names no suit or no trump, and the level
    // argument already holds the complete call code, so it goes to FormatCall unchanged. Otherwise
    // strain and level are two halves of a bid, and BidCode has to join them first. The reason is
    // copied at this moment because WhyText belongs to the game and holds other words by the next
    // call: in the first deal the opening 1N and the pass after it have different texts.
    steps.push_back({FormatCall(strain == 0 ? level : BidCode(strain, level)), g_.WhyText});
  }

 private:
  // A live view, not a snapshot: each ShowCall reads the WhyText that stands at that instant.
  // Being const, it also keeps the recorder from changing the auction it watches through this
  // reference.
  const Game& g_;
};

// One row of the table and the parameter of one test. It is a plain aggregate filled by position
// in braces, so changing the order of the fields means changing every row. To add a case, write
// the deal, the dealer and the complete list of calls; the test body needs no change.
struct WholeAuction {
  // Becomes the last part of the GoogleTest name, so it must be unique in the table, not empty,
  // and made of letters, digits and underscores only. A space or a hyphen here is rejected when
  // the tests are registered.
  const char* name;
  // Four hands separated by spaces, going clockwise from South, who is named by the leading S.
  // Within a hand the dots part spades, hearts, diamonds and clubs; T is a ten and a lone hyphen
  // is a void. In the first deal North is the third hand, AKJ2.J87.AT4.K75, which counts 8 + 1 + 4
  // + 3 = 16 high-card points, just enough for its 1 no trump. Each hand needs 13 cards, and no
  // card may appear twice.
  const char* pbn;
  // The seat that makes the first call, which also fixes whose call each later entry is. In the
  // Stayman deal West deals, so the entries belong to West, North, East, South and then West
  // again: East asks with 2C as the third call and West answers 2S as the fifth.
  int dealer;
  // The whole auction, with any passes before the opening and the three passes that close it. The
  // reasons are compared letter by letter, so their spelling, doubled spaces and trailing spaces
  // all count. They also carry numbers worked out from the hands: in the first deal South's 11
  // points and the opener's minimum of 16 give the 27 quoted for 3N. Changing a card can thus
  // change the text even where the call stays the same.
  std::vector<ReasonRecorder::Step> steps;
};

// clang-format off
const WholeAuction kAuctions[] = {
      {"OneNoTrumpRaisedToThree", "S:86.AK6.QJ92.J964 T953.Q952.K65.A8 AKJ2.J87.AT4.K75 Q74.T43.873.QT32", North,
       {
           {"1N", "We have between 16 points and 19 points. We have a square hand  and this is the first round. If we have at least 16 high card points, bid 1 no trump, otherwise lie about clubs. "},
           {"P", "We have less than 13 points, we will have to pass. "},
           {"3N", "The opener bid no trump. We have a square hand, when we add our highcard points  11 and his minimum points  16 we get  27 which is more than 24, but less than 33, bid no trump at the 3 level, double if not posible. "},
           {"P", "We have less than 13 points, we will have to pass. "},
           {"P", "This is our second bid. We have found a fit. Using our partners minimum point points of  10 and our points of  16 we get a total of  26 points. The fit is in  no trump. We have found a fit. Since our partners point spread is less than 6 points lets average his minimum and his maximum. We know of  27 between us and we need  27 to go to the 4 level. "},
           {"P", "We have less than 13 points, we will have to pass. "},
       }},
      {"StaymanFindsTheMajorGame", "S:J9.QJ975.QT4.J82 AKQ7.AT3.K87.QT7 82.K864.J9.A6543 T6543.2.A6532.K9", West,
       {
           {"1N", "We have between 16 points and 19 points. We have a square hand  and this is the first round. If we have at least 16 high card points, bid 1 no trump, otherwise lie about clubs. "},
           {"P", "We have less than 13 points, we will have to pass. "},
           {"2C", "The opener bid no trump. We dont have a square hand, when we add our points  12 and his minimum points  16 we get  28 and that is more than 23. We have less than 6 in our longest suit. We have 4 of a major, lie in clubs if lowest posible bid is less than 4, stayman. "},
           {"P", "We have less than 13 points, we will have to pass. "},
           {"2S", "This is our second bid. We bid no trump and our partner did not, so respond to stayman. our partner raised our suit 1 level the suit is club this is the response to a stayman we have more than 3 of spades "},
           {"P", "We have less than 13 points, we will have to pass. "},
           {"4S", "We have bid at least once. We have found a fit. Since our partners point spread is less than 6 points lets average his minimum and his maximum. We know of  29 between us and we need  27 to go to the 4 level. The suit is a major and we are not a free bidder, bid game. "},
           {"P", "We have less than 13 points, we will have to pass. "},
           {"P", "and our first bid was no trump, and our partners first bid was clubs, our partners last bid was a major. We have more than 2 in his suit, bid it to game. "},
           {"P", "We have less than 13 points, we will have to pass. "},
       }},
      {"TwoClubsNegativeThenBlackwoodToSlam", "S:T2.T7532.T986.JT 87643.QJ.Q432.97 K9.986.J75.Q6543 AQJ5.AK4.AK.AK82", East,
       {
           {"2C", "We have more than 25 points, We have more than one biddable suit, since this is the first round, lie in clubs at the 2 level, so partner can pick his suit. "},
           {"P", "We have less than 13 points, we will have to pass. "},
           {"2D", "The opening bid was 2 clubs. He has got a great hand but dont trust those clubs. We have less than 8 high card points and less than 2 quick tricks, we are not a free bidder, minimum bid to keep bidding open. "},
           {"P", "The first bid of the opener was 2 clubs, we had better just pass. "},
           {"2S", "This is our second bid. We have more than 25 points, We have more than one biddable suit, this is the second round, bid a major over a minor. "},
           {"P", "We have less than 13 points, we will have to pass. "},
           {"4N", "We have bid at least once. We have found a fit. Since our partners point spread is so large lets add 3 to his minimum. When we are going to look for a slam we cant add any points to our partners hand. We know of  33 between us and we need  33 to look for slam. We dont know of more than 36 points. We can bid 4 no trump, this is asking for aces, Blackwood. "},
           {"P", "The first bid of the opener was 2 clubs, we had better just pass. "},
           {"5N", "Our partner wants to know how many aces we have, clubs = 0 spades = 3. "},
           {"P", "We have less than 13 points, we will have to pass. "},
           {"6S", "We have bid at least once. Our partner has  4 aces and we have  0.They have an ace, or we dont have enough kings to go looking for them in our partners hand, it will have to be a small slam. "},
           {"P", "The first bid of the opener was 2 clubs, we had better just pass. "},
           {"P", ""},
           {"P", "We have less than 13 points, we will have to pass. "},
       }},
      {"APreemptRaisedToGame", "S:6.K985.T9.AKJT97 4.AJT64.AKJ85.83 AQJ9872.72.72.62 KT53.Q3.Q643.Q54", North,
       {
           {"3S", "Our longest suit has more than 6 cards and less than 10 high card points, but more than 12 total points we want to preempt at 3 level."},
           {"P", "We have 2 or more quick tricks and at least 10 highcard points. The current bid level is more than 2 and we have a biddable suit. "},
           {"4S", "The opening bid was  3 Spades we must assume that our partner is down 3 tricks at this point.We think we can take  4We are not a free bidder, go to game. "},
           {"P", "We have less than 13 points, we will have to pass. "},
           {"P", "We said all we had to say when we preempted. "},
           {"P", "We have 2 or more quick tricks and at least 10 highcard points. The current bid level is more than 2 and we have a biddable suit. "},
       }},
      {"AnOvercallLeftIn", "S:92.K654.AQJT8.T4 KJ5.AJT9.43.Q985 843.Q873.K62.KJ2 AQT76.2.975.A763", South,
       {
           {"1D", "We have between 13 points and 16 points. We have only one biddable suit, and this is the first round. "},
           {"2S", "We have more than 12 points and the level of the current bid is 1. We have a bidable suit and it was not the first bid of the opener, with more than 4 in it and 3 of the top 5 bid at the 2 level. "},
           {"P", "We are a free bidder and have less than 11 points. Time to pass. "},
           {"P", "Our partner must have been an overcaller at the  2 level We have at least 2 in our partners suit and we have 2 or less quick tricks, pass.  "},
           {"P", "This is our second bid. We are a free bidder and we have less than 16 points. "},
       }},
      {"ATakeOutDoubleAnswered", "S:J3.A973.QJ97.Q64 T876.J8.A865.KJ7 Q.KQT64.T2.AT532 AK9542.52.K43.98", East,
       {
           {"1S", "We have between 13 points and 16 points. We have only one biddable suit, and this is the first round. "},
           {"X", "We have 2 or more quick tricks and at least 10 highcard points. The current bid level is 1 and the openers first bid was not no trump and our points are more than 12, our longest suit has not been bid by the opposition, we want to double. "},
           {"P", "The player to our right doubled. We are a free bidder and have less than 11 points. Time to pass. "},
           {"2H", "Our partner doubled and the current level of the bid is less than 4. We want to bid our longest major that was not bid by the opposition. If we dont have a major longer than 3 cards, then check for a minor. If we have no suit longer then 3 cards that was not bid by the opposition then bid no trump. "},
           {"P", "This is our second bid. We are a free bidder and we have less than 16 points. "},
           {"P", "We doubled last round. We found a fit and it is not in no trump. We are not a free bidder, and we have a suit to bid. We are ok with this fit. Our points and our dummy points are both less than 16 and we are not a free bidder. We want to bid as high as the 3 level without jumping. "},
           {"P", "We have bid at least once. We have found a fit. Since our partners point spread is less than 6 points lets average his minimum and his maximum. we know of  24 between us and we need  27 to go passed the 3 level bid our fit to the 3 level We are a free bidder and have less than 11 points. Time to pass. "},
       }},
      {"APenaltyDoubleOfTheRaisedPreempt", "S:QJ3.Q.AKQ8542.85 K954.9.J93.AJ743 62.AJ75432.T6.92 AT87.KT86.7.KQT6", North,
       {
           {"3H", "Our longest suit has more than 6 cards and less than 10 high card points, but more than 12 total points we want to preempt at 3 level."},
           {"P", "We have less than 13 points, we will have to pass. "},
           {"4H", "The opening bid was  3 Hearts we must assume that our partner is down 3 tricks at this point.We think we can take  5We are not a free bidder, go to game. "},
           {"X", "We have 2 or more quick tricks and at least 10 highcard points. The current bid level is more than 2 and we have a biddable suit. "},
           {"P", "We said all we had to say when we preempted. "},
           {"P", "We have less than 13 points, we will have to pass. "},
           {"P", "We have bid at least once. "},
       }},
      {"TheEscapeRedoubleAndItsAnswer", "S:AT96.-.KQ63.AKQT6 K43.KJ9752.T95.4 85.A8643.A4.J872 QJ72.QT.J872.953", North,
       {
           {"P", "We have less than 13 points. "},
           {"P", "We have less than 13 points. "},
           {"1S", "We have between 22 points and 25 points. We have more than one biddable suit, And this is the first round, bid low first, high next time. "},
           {"P", "We have less than 13 points, we will have to pass. "},
           {"3H", "We have no trump support, and  we dont have a square hand. We have  12 points, which is more than 11, but less than 15. Hearts is the highest biddable suit we have, do not bid above the 3 level though lets jump if we passed the first time to show the whole 12 points."},
           {"P", "We have less than 13 points, we will have to pass. "},
           {"4D", "This is our second bid. We have between 22 points and 25 points. We have more than one biddable suit, and this is the second round, we should have bid higher suit the first time, bid lower suit this time. Jump if we can up to the 4 level, otherwise just bid our suit. "},
           {"P", "We have less than 13 points, we will have to pass. "},
           {"4H", "We have bid at least once. and we have at least 26 points between us. we have at least 24 points and we are not a free bidder, and we dont want to go over the 4 level "},
           {"X", "We have less than 13 points, we will have to pass. "},
           {"XX", "The last bid was a penalty double and our partner was the last to bid a contract. if we have one it is not the ace. We have bid a suit, we need to redouble, this suit is sick "},
           {"P", "We have less than 13 points, we will have to pass. "},
           {"5D", "We have bid at least once. the last bid was a our partners redouble he needs out of this suit he bid Diamonds he bid Spades we belive the longest suit in the partnership is Diamonds "},
           {"P", "We have less than 13 points, we will have to pass. "},
           {"P", "We hve not found a fit yet. we know of at least 35 points look for a major over a minor "},
           {"X", "We have less than 13 points, we will have to pass. "},
           {"P", "We have bid at least once. The last bid was a penalty double and "},
           {"P", "We have less than 13 points, we will have to pass. "},
           {"P", ""},
       }},
      {"GerberAskedAndAnswered", "S:AKT83.AQT764.2.Q J97.98.J98.A9852 Q642.K2.A74.KT73 5.J53.KQT653.J64", South,
       {
           {"1H", "We have between 22 points and 25 points. We have more than one biddable suit, And this is the first round, bid low first, high next time. "},
           {"P", "We have less than 13 points, we will have to pass. "},
           {"2N", "We have no trump support and a square hand and  13 points, with no biddable suits. which is less than 16, but more than 12. Jump if posible, but not passed the 3 level. "},
           {"P", "We have less than 13 points, we will have to pass. "},
           {"4C", "This is our second bid. We have found a fit. Using our partners minimum point points of  13 and our points of  22 we get a total of  35 points. The fit is in a major and the total points are more than 24. We have found a fit. Since our partners point spread is less than 6 points lets average his minimum and his maximum. When we are going to look for a slam we cant add any points to our partners hand. We know of  35 between us and we need  33 to look for slam. We dont know of more than 36 points. Jumping to 4 clubs now is asking for aces, Gerber. "},
           {"P", "We have less than 13 points, we will have to pass. "},
           {"4D", "We have bid at least once. Our partner wants to know how many aces we have, clubs = 0 spades = 3. "},
           {"P", "We have less than 13 points, we will have to pass. "},
           {"6H", "Our partner has  1 aces and we have  2.They have an ace, or we dont have enough kings to go looking for them in our partners hand, it will have to be a small slam. "},
           {"P", "We have less than 13 points, we will have to pass. "},
           {"P", "We have bid at least once. "},
           {"P", "We have less than 13 points, we will have to pass. "},
       }},
      {"BlackwoodThenTheKingAskToTheGrandSlam", "S:AJT82.A65.J54.A3 64.QT97.98.QJ974 Q973.KJ82.AK7.K6 K5.43.QT632.T852", West,
       {
           {"P", "We have less than 13 points. "},
           {"1S", "We have between 16 points and 19 points. We have only one biddable suit and this is the first round bid at the 1 level. "},
           {"P", "We have less than 13 points, we will have to pass. "},
           {"2H", "Even though we have a square hand we want to find a suit to name for our partner. We found a fit in our partners suit. Our dummy points are  18 which is between 15 and 18. Our longest biddable suit is Hearts "},
           {"P", "We have less than 13 points, we will have to pass. "},
           {"3S", "This is our second bid. We have between 16 points and 19 points. We have only one biddable suit and this is the second round, since we are a not free bidder jump. "},
           {"P", "We have less than 13 points, we will have to pass. "},
           {"4N", "We have bid at least once. We have found a fit. Since our partners point spread is so large lets add 3 to his minimum. When we are going to look for a slam we cant add any points to our partners hand. We know of  35 between us and we need  33 to look for slam. We know of more than 37 points and can bid 4 no trump, this is asking for aces, Blackwood. "},
           {"P", "We have less than 13 points, we will have to pass. "},
           {"5S", "Our partner wants to know how many aces we have, clubs = 0 spades = 3. "},
           {"P", "We have less than 13 points, we will have to pass. "},
           {"5N", "We have bid at least once. Our partner has  3 aces and we have  1.That is all the aces lets look for kings, since the number of kings he could have allows to stay at the 6 level, leaving the choice of 7 up to us. "},
           {"P", "We have less than 13 points, we will have to pass. "},
           {"6C", "Our partner wants to know how many kings we have, clubs = 0 spades = 3. "},
           {"P", "We have less than 13 points, we will have to pass. "},
           {"7S", "We have bid at least once. We have got three or more kings between us and all the aces lets party... "},
           {"P", "We have less than 13 points, we will have to pass. "},
           {"P", ""},
           {"P", "We have less than 13 points, we will have to pass. "},
       }},
      // Found by the self-play driver: the opener doubled its own redoubled club here.
      {"TheOpenerShiftsOverItsOwnRedoubledClub", "S:AJ3.KQT.AQ.A9853 9854.J983.8643.T 7.54.KJT92.KJ742 KQT62.A762.75.Q6", South,
       {
           {"1C", "We have between 22 points and 25 points. We have only one biddable suit, and this is the first round, lie in clubs to shift next round, to convey points. "},
           {"X", "We have 2 or more quick tricks and at least 10 highcard points. The current bid level is 1 and the openers first bid was not no trump and our points are more than 12, our longest suit has not been bid by the opposition, we want to double. "},
           {"XX", "The player to our right doubled. Our partners bid was not no trump and we have more than 12 points. "},
           {"P", ""},
           {"3C", "This is our second bid. We have between 22 points and 25 points. We have only one biddable suit, and this is the second round, shift to our longest strongest suit, jumping as high as the 4 level, unless they have bid our suit in which case double. "},
           {"P", "We doubled last round. Our partner passed or we are a free bidder, and we have less than 16 points, we should pass. "},
           {"5C", "We have bid at least once. We have found a fit. Since our partners point spread is so large lets add 3 to his minimum. When we are going to look for a slam we cant add any points to our partners hand. We know of  31 between us and we need  30 to go to the 5 level, game in minor is only 5 level "},
           {"P", "We have already bid at least once. Nothing else to say. "},
           {"P", "We have found a fit. Since our partners point spread is less than 6 points lets average his minimum and his maximum. When we are going to look for a slam we cant add any points to our partners hand. We know of  35 between us and we need  33 to look for slam. We dont know of more than 36 points. "},
           {"X", "Our partner passed or we are a free bidder, and we have less than 16 points, we should pass. "},
           {"P", "We have bid at least once. The last bid was a penalty double and "},
           {"P", "We have already bid at least once. Nothing else to say. "},
           {"P", ""},
       }},
};
// clang-format on

class Auctions : public ::testing::TestWithParam<WholeAuction> {};

// Runs once for each row. It deals the hands, lets the program bid them to the end while the
// recorder listens, and then checks the result in two ways: against the row, call by call, and
// against a referee that judges the auction from the dealer and the calls alone. The second check
// does not use the expected steps, so a mistake copied into a row can still be caught there.
TEST_P(Auctions, EveryCallAndItsReasons) {
  // Refers to the row held by GoogleTest, without copying its list of steps. The row is only read,
  // so no deal can influence another through it.
  const WholeAuction& a = GetParam();
  // A new game for each row, so no calls, counters or reasons carry over from the deal before. It
  // stands ahead of the recorder because the recorder refers to it.
  Game g;
  // Zero stands for no seat, so nobody is asked for a call and RunAuction can finish without
  // input. Naming a real seat here would take that hand away from the bidding code under test.
  g.HumanSeat = 0;
  // Created empty and tied to this game; it records nothing until it is attached through ops
  // below.
  ReasonRecorder recorder(g);
  // Places the four hands and sets the dealer, which must be done before any bidding. The plain
  // testing prefix means the project's own fixtures inside bridge; GoogleTest's namespace of the
  // same name is reached with leading colons, as in ::testing::ValuesIn.
  testing::DealFrom(g, a.pbn, a.dealer);
  // The game calls the recorder through this pointer, so it has to be set before RunAuction.
  // Without it the auction would leave steps empty, and the size check would fail for every row.
  g.ops = &recorder;
  // The test goes straight from the deal to the auction, so it raises this flag itself. Keep it
  // ahead of RunAuction, together with the hands and the hook.
  g.BiddingInProgress = true;
  // Bids the deal to its end in this one call. ShowCall is entered along the way, so the list is
  // complete on return and everything below only reads results.
  RunAuction(g);
  // An ASSERT and not an EXPECT, because the loop uses one index for both lists. If the program
  // stopped after five calls where the row has six, going on would read past the end of the
  // recorded steps; here the test ends instead.
  ASSERT_EQ(recorder.steps.size(), a.steps.size());
  // The row's length bounds both lists, which is sound only because the sizes were just found
  // equal.
  for (std::size_t i = 0; i < a.steps.size(); ++i) {
    // Adds the position to any failure inside the loop, counted from 1 as one counts at the table:
    // index 0 is reported as call 1. Calls 1, 5 and 9 are the dealer's. The trace is dropped at
    // the end of each pass through the loop.
    SCOPED_TRACE("call " + std::to_string(i + 1));
    // An EXPECT lets the loop run on, so one run lists every call that differs. Start with the
    // lowest number, because later calls answer earlier ones and often change with them.
    EXPECT_EQ(recorder.steps[i].call, a.steps[i].call);
    // Checked apart from the call because the same call can be reached by different rules. In the
    // Stayman deal North passes for want of 13 points, while the opener's last pass comes from the
    // rule about partner's major. A pass for the wrong reason would slip through if only the calls
    // were compared.
    EXPECT_EQ(recorder.steps[i].why, a.steps[i].why);
  }
  // The calls are taken from the game's own record and not from the recorder, so this also covers
  // what the game stored, not just what it showed. The dealer goes along because the list alone
  // does not say who began.
  const testing::AuctionVerdict v = testing::JudgeAuction(a.dealer, AuctionCalls(g));
  // The fault is compared as text, so a failure prints the referee's objection and not just that
  // there was one.
  EXPECT_EQ(v.fault, "");
  // The referee works out the contract from the calls, and it must agree with the high bid the
  // game kept. Zero stands for no contract, for a deal that all four seats pass. Every present row
  // contains a bid, so that side of the choice matters only for a passed-out deal added later.
  EXPECT_EQ(v.contract, HasContract(g) ? g.HighBid : 0);
  // The referee sees the finished calls and could not tell that one of them had been put in place
  // of another choice. The counter shows it, so it must still be zero: each call has to be what
  // the bidding code chose.
  EXPECT_EQ(g.IllegalCallsReplaced, 0);
}

// Makes one test from each element of kAuctions, so a new row is picked up without registering it.
// The lambda puts the row's name where GoogleTest would otherwise put an index, giving
// HandMadeDeals/Auctions.EveryCallAndItsReasons/GerberAskedAndAnswered, for example. One deal can
// then be run alone with a filter, and its name does not shift when rows are added or moved.
INSTANTIATE_TEST_SUITE_P(HandMadeDeals, Auctions, ::testing::ValuesIn(kAuctions),
                         [](const ::testing::TestParamInfo<WholeAuction>& info) { return info.param.name; });

}  // namespace
}  // namespace bridge
