#pragma once

#include "data/career.h"
#include "data/driving_options.h"
#include "data/language.h"
#include "data/numbered.h"
#include "texts/phrase.h"

#include <span>
#include <string>
#include <string_view>

namespace game {

/// Every screen's texts in one language. Bubbles are broken into lines by hand, with "\n", or with "^" in a
/// typed speech. Numbers and units are joined to a text with no blank but its own.
struct GeneralTexts {
    /// Lines to draw one from at random.
    using ChatLines = std::span<const std::string_view>;
    using Labels = Numbered<std::string_view, kChampionshipCount>;

    // Menu
    Phrase menububble1;
    Phrase menububble2;
    Phrase gotoraces;
    Phrase gotogarage;
    Phrase gotobuys;
    Phrase gotoimprove;
    Phrase gotosettings;
    Phrase achievements;
    Phrase rate; ///< Opens the leaderboard.

    // Settings
    Phrase settingstitle;
    Phrase musicsounds;
    Phrase ppolicy;
    Phrase pads; ///< Opens the question on personalised ads.
    Phrase languages;
    Phrase credits;
    Phrase moregames;

    // Credits
    Phrase creditstitle;
    Phrase creditsoswamer1; ///< A name; the key ending in 2 is the role.
    Phrase creditsoswamer2;
    Phrase creditsilmapon1;
    Phrase creditsilmapon2;
    Phrase creditslavhult1;
    Phrase creditslavhult2;

    // More games
    Phrase moregamestitle;
    Phrase moregamesgame1; ///< Both slots' button.
    Phrase creditsgame11;  ///< The first slot's title.
    Phrase creditsgame12;  ///< Its tag line.
    Phrase creditsgame21;  ///< The second slot's title.
    Phrase creditsgame22;  ///< Its tag line.

    // Race kinds
    Phrase kindofracestreet;
    Phrase kindofracechampion;
    Phrase kindofracestory;
    Phrase kindofraceextra1; ///< Across the story button.

    // Garage
    Phrase mygaragetitle;
    Phrase mygaragebubble1;
    Phrase mygaragerace;
    Phrase mygarageimprove;
    Phrase thepaint;
    Phrase mygaragebuy;
    Phrase mygaragechose;

    // Painter
    Phrase mypainttitle;
    Phrase mypaintbutton;
    Phrase mypaintbubble1; ///< On arrival.
    Phrase mypaintbubble2; ///< After a paint job.
    Phrase mypaintbubble3;
    Phrase mypaintbubble4; ///< When the coins fall short.

    // Dealer
    Phrase thedealertitle;
    Phrase thedealerbubble1;
    Phrase thedealertopspeed;
    Phrase thedealerkmh;
    Phrase thedealerhorsepower;
    Phrase thedealerhp;
    Phrase thedealerweight;
    Phrase thedealerkilos;
    Phrase thedealerhandle;
    Phrase thedealermygarage;
    Phrase thedealerbuynow;

    // Workshop
    Phrase theimprovetitle;
    Phrase theimprovebubble1;
    Phrase theimprovenewturbo; ///< On opening the kind.
    Phrase theimprovenewnitro;
    Phrase theimprovenewexhaust;
    Phrase theimprovenewecu;
    Phrase theimprovenewfilter;
    Phrase theimprovenewcubism;
    Phrase theimprovenewcool;
    Phrase theimprovenewturbogood; ///< Follows the fitted part's name.
    Phrase theimprovenewnitrogood;
    Phrase theimprovenewexhaustgood;
    Phrase theimprovenewecugood;
    Phrase theimprovenewfiltergood;
    Phrase theimprovenewcubismgood;
    Phrase theimprovenewcoolgood;
    Phrase theimprovetopspeed;
    Phrase theimprovekmh;
    Phrase theimprovehorsepower;
    Phrase theimprovehp;
    Phrase theimproveweight;
    Phrase theimprovekilos;
    Phrase theimprovehandle;
    Phrase theimprovemygarage;
    Phrase theimproverace;

    // Parts box
    Phrase minocash;
    Phrase powerlimit;
    Phrase mibuybtn;

    // Street-race set-up
    Phrase streetracebubble1; ///< Typed speech, before a series.
    Phrase streetracebubble2; ///< Typed speech, within a series.
    Phrase streetracegears;
    Phrase streetracegas;
    Phrase streetracegearsgas;
    Phrase streetraceletsgo;
    Phrase tcontext;  ///< The choice that turns traction control OFF.
    Phrase tcofftext; ///< The choice that turns it ON.

    // Race
    Phrase firstcontrolstart;  ///< The tutorial for gears only.
    Phrase secondcontrolstart; ///< For gas only.
    Phrase thirdcontrolstart;  ///< For gears and gas.
    Phrase champracenumber;    ///< Between a championship's label and the race number.
    ChatLines herochatitems1;  ///< The player's opening lines.
    ChatLines herochatitems2;  ///< When the race goes well.
    ChatLines herochatitems3;  ///< When it goes badly.
    ChatLines herochatitems4;  ///< After a false start.
    ChatLines enemychatitems1; ///< The opponent's opening lines.
    ChatLines enemychatitems2; ///< When the race goes badly for the player.
    ChatLines enemychatitems3; ///< When it goes well for the player.
    ChatLines enemychatitems4;

    // Race result
    Phrase mrcnextrace;
    Phrase mrcnmorvakis; ///< The main button after a lost street race.
    Phrase mrcimprove;
    Phrase mrcgarage;
    Phrase mrcraces; ///< The stop button.
    Phrase mrcmorecoins;
    Phrase mrcyouwoncoins1; ///< Before the amount.
    Phrase mrcyouwoncoins2; ///< After it.
    Phrase mrcdoubleornothing;
    Phrase mrcwhatyouchose;
    Phrase mrcnewchampionship;
    Phrase mrcurchamp;
    Phrase mrcuwonprize; ///< Before the prize.
    Phrase mrcwhatnow;
    Phrase mrcnicechamprace;
    Phrase mrcnextchamprace;
    Phrase mrcfeelstrong;
    Phrase nomoreenemies;
    Phrase mrcteatime;
    Phrase mrcbebetter;
    Phrase mrcuorcar;
    Phrase mrcdidntwait1;
    Phrase mrcdidntwait2;
    Phrase mrcdidntwait3;
    Phrase mrcnotready;
    Phrase mrccomeback;
    Phrase mrcandbebetter;

    // Championships
    Phrase championstitle;
    Labels championsbtexttable; ///< Labels, by championship.

    // Race ladder
    Labels currentchampracetable; ///< Labels, by race.

    // Ads and the leaderboard
    Phrase advertisement;
    Phrase bestScore;
    Phrase noScoreYet;

    // Achievement notice
    Phrase achievementunlocked;
    Phrase achievementintshow; ///< For a device with no connection.
    Phrase achievementwintext;
    Phrase achievemenlosettext;
    Phrase badgeWon; ///< Between a championship's label and a badge's description.
    Numbered<std::string_view, kBadgeCount> badgeDescriptions;

    // The alerts shown when progress cannot be saved: for a full disk, and for any other reason
    Phrase nospacetitle;
    Phrase nospacetext;
    Phrase nospaceok;
    Phrase cannotsavetitle;
    Phrase cannotsavetext;
    Phrase cannotsaveok;

    /// The achievement's line for winning this badge of this championship.
    std::string achievementchamptext(int badge, int champnumber) const;
    /// The line of any achievement, by its number.
    std::string achievementText(int number) const;
};

extern const GeneralTexts generaltextsenglish;
extern const GeneralTexts generaltextsgreek;

/// English until a language is chosen.
const GeneralTexts& generalTexts(Language language);

} // namespace game
