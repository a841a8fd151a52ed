/*
 * Holds the general English wording as one constant table, which generalTexts returns for every
 * language but Greek. The chat lines stand in arrays of their own because the table keeps only
 * spans of them, and a span owns nothing: the arrays must last as long as the table. Nothing here
 * is computed at run time; callers read the fields and join numbers or names to those that are
 * written as halves of a sentence. The Greek table has the same fields, so a change of meaning
 * here usually needs one there.
 */
#include "texts/general_texts.h"

#include <array>
#include <string_view>

namespace game {
namespace {

// Must stay at namespace scope, since herochatitems1 only points at it. The unnamed namespace
// keeps the name private to this file, which lets the Greek file use the same names for its own
// arrays without a clash at link time.
constexpr std::array<std::string_view, 10> kHeroChat1{
    "Give pain!",   "Let's start!", "Go strong!", "Think straight!", "Be careful!",
    "Foot on gas!", "Concentrate!", "No stress!", "You can do it!",  "You are ready!"};
// The size is written by hand. An eleventh line without a larger size does not compile, but a line
// removed without a smaller size leaves an empty view at the end, which could then be drawn as a
// blank remark.
constexpr std::array<std::string_view, 10> kHeroChat2{
    "Doing great!", "We got it!",   "I'm the best!",  "Full throttle!",    "I can do it!",
    "A bit more!",  "I'm amazing!", "I want to win!", "I feel the speed!", "Back and I ate you!"};
// Complaints for a race that the player is losing. The opponent's lines for that same situation
// are in kEnemyChat2, not kEnemyChat3: the numbers of the two sides cross over here.
constexpr std::array<std::string_view, 10> kHeroChat3{
    "Ouch, ouch!", "Doesn't click!", "This is bad!", "There is a problem!", "Now what;",
    "It's wrong!", "Bad race!",      "Whyyyyyyy?!",  "What can I do?",      "Weird noise!"};
// The player blames himself for starting early, so a new line should fit a race that ended at the
// lights, not one lost on the road. kEnemyChat4 holds the other half of this exchange.
constexpr std::array<std::string_view, 10> kHeroChat4{
    "A lot of stress!", "Dude no!", "Aaaaaaaaaa!", "Too soon!",     "Pity, pity!",
    "I was confused!",  "My bad!",  "Not again!",  "Unbelievable!", "I need training!"};
// Nine lines where the other lists have ten, so the last valid index is 8. The span carries this
// count with it, and a draw must use the span's size: a fixed ten would read past the end.
constexpr std::array<std::string_view, 9> kEnemyChat1{
    "Are you afraid?",   "I'm the best!",  "I will beat you!", "I'm a beast!",  "I am invincible!",
    "Don't even start!", "Leave it, man!", "I will win!",      "Bring another!"};
// Taunts from an opponent who is ahead, the counterpart of the worries in kHeroChat3. Reordering
// lines within a list does no harm to a random draw, but moving one to another list changes when
// it is said.
constexpr std::array<std::string_view, 10> kEnemyChat2{
    "HA ha ha ha!",   "I can't see you!", "Stay back!", "Drink your tea!", "Next please!",
    "Paint it blue!", "Measure pillars!", "I like it!", "Don't cry!",      "You can do it NOT!"};
constexpr std::array<std::string_view, 10> kEnemyChat3{
    "Wait I say!", "Not fair!",      "You 're good!", "Cheater!",           "Where are you going?",
    "Start over!", "I will avenge!", "You will pay!", "How that happened?", "Useless car!"};
// Mockery of a player who left before the green light, as "Green means go!" and "Wait for it!"
// show. These lines assume that the opponent has won without a contest, so they do not suit an
// ordinary defeat.
constexpr std::array<std::string_view, 10> kEnemyChat4{
    "Too eager!",   "Green means go!", "Thanks, friend!", "That was easy!", "Nervous much?",
    "Wait for it!", "What a rookie!",  "Colour-blind?",   "A free win!",    "See you later!"};

} // namespace

// Constant initialisation makes the table ready before any dynamic initialiser runs, in whatever
// file. Fields must keep their declared order. Blanks and breaks at the ends of a text are part of
// it: "You won ", 50 and " coins!" give "You won 50 coins!", and "\nVery good!" drops below the
// part's name. In streetracebubble1 the blank before the split keeps "and" and "double" apart.
// Badge descriptions run gas, gears, both with traction control off, then the same three with it
// on, so that order must match the badge numbers. The 100 in mypaintbutton is plain text and
// follows no price.
constinit const GeneralTexts generaltextsenglish{
    .menububble1 = "MORVAKES",
    .menububble2 = "BUY ROTOR",
    .gotoraces = "RACE",
    .gotogarage = "GARAGE",
    .gotobuys = "BUY",
    .gotoimprove = "IMPROVE",
    .gotosettings = "SETTINGS",
    .achievements = "ACHIEVEMENTS",
    .rate = "RANK",

    .settingstitle = "SETTINGS",
    .musicsounds = "MUSIC / SOUNDS",
    .ppolicy = "PRIVACY POLICY",
    .pads = "PERSONALIZE ADS",
    .languages = "ΕΛΛΗΝΙΚΑ, ENGLISH\nESPAÑOL, DEUTSCH...",
    .credits = "Credits",
    .moregames = "More Games",

    .creditstitle = "CREDITS",
    .creditsoswamer1 = "Oswin Merrowby",
    .creditsoswamer2 = "Music / Sounds / Game Design",
    .creditsilmapon1 = "Ilmar Ponsvik",
    .creditsilmapon2 = "Graphics Designer",
    .creditslavhult1 = "Lavro Hultmer",
    .creditslavhult2 = "Programmer",

    .moregamestitle = "MORE GAMES",
    .moregamesgame1 = "Free Download",
    .creditsgame11 = "Wordloft",
    .creditsgame12 = "Amazing Word Game!",
    .creditsgame21 = "Umbrafall: Night Stage",
    .creditsgame22 = "Stunning Puzzle Platformer!",

    .kindofracestreet = "STREET RACE",
    .kindofracechampion = "CHAMPIONSHIP",
    .kindofracestory = "STORY",
    .kindofraceextra1 = "Coming Soon!",

    .mygaragetitle = "MY GARAGE",
    .mygaragebubble1 = "What are\nwe going\nto drive\ntoday?",
    .mygaragerace = "RACE",
    .mygarageimprove = "IMPROVE",
    .thepaint = "PAINT",
    .mygaragebuy = "BUY",
    .mygaragechose = "CHOOSE",

    .mypainttitle = "PAINT",
    .mypaintbutton = "PAINT 100qvo",
    .mypaintbubble1 = "Got a good\ncolour in\nmind?",
    .mypaintbubble2 = "Mmmm nice!",
    .mypaintbubble3 = "Try another\ncolour!",
    .mypaintbubble4 = "Not for\nfree!",

    .thedealertitle = "BUY VEHICLE",
    .thedealerbubble1 = "Choose with\nyour heart\nnot with\nyour mind!",
    .thedealertopspeed = "TOP SPEED",
    .thedealerkmh = "KM/H",
    .thedealerhorsepower = "HORSEPOWER",
    .thedealerhp = "HP",
    .thedealerweight = "WEIGHT",
    .thedealerkilos = "KILOS",
    .thedealerhandle = "HADLING",
    .thedealermygarage = "GARAGE",
    .thedealerbuynow = "BUY",

    .theimprovetitle = "KELVARO IMPORVEMENTS",
    .theimprovebubble1 = "Welcome\nfriend!",
    .theimprovenewturbo = "Hmm....\nnew\nturbo?\nSweet!",
    .theimprovenewnitro = "Time for\nthe magic\njuice?",
    .theimprovenewexhaust = "Let's\ncheck\nthe\nexhaust!",
    .theimprovenewecu = "Program\nhuh?\nCome!",
    .theimprovenewfilter = "Filter\ntime!\nGo!",
    .theimprovenewcubism = "Hypercu-\nbism!\nYay!",
    .theimprovenewcool = "Cool\nair!\nSwell!",
    .theimprovenewturbogood = "\nVery good!",
    .theimprovenewnitrogood = "\nMmmm... nice!",
    .theimprovenewexhaustgood = "\nPerfect!",
    .theimprovenewecugood = "\nNice!",
    .theimprovenewfiltergood = "\nTop!",
    .theimprovenewcubismgood = "\nCool!",
    .theimprovenewcoolgood = "\nGood!",
    .theimprovetopspeed = "TOP SPEED",
    .theimprovekmh = "KM/H",
    .theimprovehorsepower = "HORSEPOWER",
    .theimprovehp = "HP",
    .theimproveweight = "WEIGHT",
    .theimprovekilos = "KILOS",
    .theimprovehandle = "HADLING",
    .theimprovemygarage = "GARAGE",
    .theimproverace = "RACE",

    .minocash = "Not\nenough\ncash!",
    .powerlimit = "You are\nover HP\nlimit!",
    .mibuybtn = "BUY",

    .streetracebubble1 = "Are you nervous^boy? The first race^will be easy! Don't^forget, keep winning^and "
                         "double your^earnings with ads!",
    .streetracebubble2 = "You did well!!^Go to the next race^or is it time to bed?",
    .streetracegears = "GEARS ONLY",
    .streetracegas = "GAS ONLY",
    .streetracegearsgas = "GEARS + GAS",
    .streetraceletsgo = "LET'S GO!",
    .tcontext = "Traction control:\nOff",
    .tcofftext = "Traction control:\nOn",

    .firstcontrolstart = "Put the first gear\nand the reverse\ncounting starts!",
    .secondcontrolstart = "Get ready to press\nthe gas pedal! The\ncountdown is on!",
    .thirdcontrolstart =
        "Put the first gear\nand the reverse\ncounting starts!\nYou control the gass\nand the gears!",
    .champracenumber = "\nRace:",
    .herochatitems1 = kHeroChat1,
    .herochatitems2 = kHeroChat2,
    .herochatitems3 = kHeroChat3,
    .herochatitems4 = kHeroChat4,
    .enemychatitems1 = kEnemyChat1,
    .enemychatitems2 = kEnemyChat2,
    .enemychatitems3 = kEnemyChat3,
    .enemychatitems4 = kEnemyChat4,

    .mrcnextrace = "NEXT RACE",
    .mrcnmorvakis = "MORVAKIS",
    .mrcimprove = "IMPROVE",
    .mrcgarage = "GARAGE",
    .mrcraces = "I STOP NOW!",
    .mrcmorecoins = "Watch an add and\ndouble your coins!",
    .mrcyouwoncoins1 = "You won ",
    .mrcyouwoncoins2 = " coins!",
    .mrcdoubleornothing = "Double or loose all on the next race!",
    .mrcwhatyouchose = "Continue or stop?",
    .mrcnewchampionship = "NEW CHAMPIONSHIP",
    .mrcurchamp = "You are the Champion!",
    .mrcuwonprize = "You also won: ",
    .mrcwhatnow = "Now what?",
    .mrcnicechamprace = "Sweet! Nice race.",
    .mrcnextchamprace = "Going for the next one?",
    .mrcfeelstrong = "Feel strong enough?",
    .nomoreenemies = "You scared all the opponents!\nTry again in a little while!",
    .mrcteatime = "Tea time!",
    .mrcbebetter = "What should be improved?",
    .mrcuorcar = "You or the car?",
    .mrcdidntwait1 = "Hey hey, too soon!",
    .mrcdidntwait2 = "You can't see the light",
    .mrcdidntwait3 = "or you have food in the oven?",
    .mrcnotready = "You weren't rady!",
    .mrccomeback = "Try to improve what is needed",
    .mrcandbebetter = "and come back stronger!",

    .championstitle = "Championships",
    .championsbtexttable = {{"Junior Cup",   "Back Alleys",  "City Lights", "Hot Hatches", "Coast Road",
                             "Old School",   "Night Shift",  "Rally Stars", "Dockside",    "Muscle Mania",
                             "Club Masters", "High Society", "Turbo Fever", "Ring Road",   "Flyweights",
                             "Iron Giants",  "Red Line",     "Thunder Run", "Airstrip",    "Nitro Nights",
                             "Outlaws",      "Grand Tour",   "Titans",      "Legends",     "The Crown"}},

    .currentchampracetable = {{"RACE 1",  "RACE 2",  "RACE 3",  "RACE 4",  "RACE 5",  "RACE 6",  "RACE 7",
                               "RACE 8",  "RACE 9",  "RACE 10", "RACE 11", "RACE 12", "RACE 13", "RACE 14",
                               "RACE 15", "RACE 16", "RACE 17", "RACE 18", "RACE 19", "RACE 20", "RACE 21",
                               "RACE 22", "RACE 23", "RACE 24", "RACE 25"}},

    .advertisement = "ADVERTISEMENT",
    .bestScore = "YOUR BEST REPUTATION",
    .noScoreYet = "Win a race to get ranked!",

    .achievementunlocked = "ACHIEVEMENT UNLOCKED!",
    .achievementintshow = "Connect to the internet to see your achievements.",
    .achievementwintext = "You won your first street race!",
    .achievemenlosettext = "You lost your first street race. It happens!",
    .badgeWon = " won: ",
    .badgeDescriptions = {{"gas only, traction control off", "gears only, traction control off",
                           "gears + gas, traction control off", "gas only, traction control on",
                           "gears only, traction control on", "gears + gas, traction control on"}},

    .nospacetitle = "No space left",
    .nospacetext = "Progress cannot be saved\nuntil space is free.",
    .nospaceok = "OK",
    .cannotsavetitle = "Cannot save",
    .cannotsavetext = "Progress cannot be saved\nright now.",
    .cannotsaveok = "OK",
};

} // namespace game
