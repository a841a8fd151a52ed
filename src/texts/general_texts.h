#pragma once

#include "data/career.h"
#include "data/driving_options.h"
#include "data/language.h"
#include "data/numbered.h"
#include "texts/text.h"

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
    Text menububble1;
    Text menububble2;
    Text gotoraces;
    Text gotogarage;
    Text gotobuys;
    Text gotoimprove;
    Text gotosettings;
    Text achievements;
    Text rate; ///< Opens the leaderboard.

    // Settings
    Text settingstitle;
    Text musicsounds;
    Text ppolicy;
    Text pads; ///< Opens the question on personalised ads.
    Text languages;
    Text credits;
    Text moregames;

    // Credits
    Text creditstitle;
    Text creditsoswamer1; ///< A name; the key ending in 2 is the role.
    Text creditsoswamer2;
    Text creditsilmapon1;
    Text creditsilmapon2;
    Text creditslavhult1;
    Text creditslavhult2;

    // More games
    Text moregamestitle;
    Text moregamesgame1; ///< Both slots' button.
    Text creditsgame11;  ///< The first slot's title.
    Text creditsgame12;  ///< Its tag line.
    Text creditsgame21;  ///< The second slot's title.
    Text creditsgame22;  ///< Its tag line.

    // Race kinds
    Text kindofracestreet;
    Text kindofracechampion;
    Text kindofracestory;
    Text kindofraceextra1; ///< Across the story button.

    // Garage
    Text mygaragetitle;
    Text mygaragebubble1;
    Text mygaragerace;
    Text mygarageimprove;
    Text thepaint;
    Text mygaragebuy;
    Text mygaragechose;

    // Painter
    Text mypainttitle;
    Text mypaintbutton;
    Text mypaintbubble1; ///< On arrival.
    Text mypaintbubble2; ///< After a paint job.
    Text mypaintbubble3;
    Text mypaintbubble4; ///< When the coins fall short.

    // Dealer
    Text thedealertitle;
    Text thedealerbubble1;
    Text thedealertopspeed;
    Text thedealerkmh;
    Text thedealerhorsepower;
    Text thedealerhp;
    Text thedealerweight;
    Text thedealerkilos;
    Text thedealerhandle;
    Text thedealermygarage;
    Text thedealerbuynow;

    // Workshop
    Text theimprovetitle;
    Text theimprovebubble1;
    Text theimprovenewturbo; ///< On opening the kind.
    Text theimprovenewnitro;
    Text theimprovenewexhaust;
    Text theimprovenewecu;
    Text theimprovenewfilter;
    Text theimprovenewcubism;
    Text theimprovenewcool;
    Text theimprovenewturbogood; ///< Follows the fitted part's name.
    Text theimprovenewnitrogood;
    Text theimprovenewexhaustgood;
    Text theimprovenewecugood;
    Text theimprovenewfiltergood;
    Text theimprovenewcubismgood;
    Text theimprovenewcoolgood;
    Text theimprovetopspeed;
    Text theimprovekmh;
    Text theimprovehorsepower;
    Text theimprovehp;
    Text theimproveweight;
    Text theimprovekilos;
    Text theimprovehandle;
    Text theimprovemygarage;
    Text theimproverace;

    // Parts box
    Text minocash;
    Text powerlimit;
    Text mibuybtn;

    // Street-race set-up
    Text streetracebubble1; ///< Typed speech, before a series.
    Text streetracebubble2; ///< Typed speech, within a series.
    Text streetracegears;
    Text streetracegas;
    Text streetracegearsgas;
    Text streetraceletsgo;
    Text tcontext;  ///< The choice that turns traction control OFF.
    Text tcofftext; ///< The choice that turns it ON.

    // Race
    Text firstcontrolstart;    ///< The tutorial for gears only.
    Text secondcontrolstart;   ///< For gas only.
    Text thirdcontrolstart;    ///< For gears and gas.
    Text champracenumber;      ///< Between a championship's label and the race number.
    ChatLines herochatitems1;  ///< The player's opening lines.
    ChatLines herochatitems2;  ///< When the race goes well.
    ChatLines herochatitems3;  ///< When it goes badly.
    ChatLines herochatitems4;  ///< After a false start.
    ChatLines enemychatitems1; ///< The opponent's opening lines.
    ChatLines enemychatitems2; ///< When the race goes badly for the player.
    ChatLines enemychatitems3; ///< When it goes well for the player.
    ChatLines enemychatitems4;

    // Race result
    Text mrcnextrace;
    Text mrcnmorvakis; ///< The main button after a lost street race.
    Text mrcimprove;
    Text mrcgarage;
    Text mrcraces; ///< The stop button.
    Text mrcmorecoins;
    Text mrcyouwoncoins1; ///< Before the amount.
    Text mrcyouwoncoins2; ///< After it.
    Text mrcdoubleornothing;
    Text mrcwhatyouchose;
    Text mrcnewchampionship;
    Text mrcurchamp;
    Text mrcuwonprize; ///< Before the prize.
    Text mrcwhatnow;
    Text mrcnicechamprace;
    Text mrcnextchamprace;
    Text mrcfeelstrong;
    Text nomoreenemies;
    Text mrcteatime;
    Text mrcbebetter;
    Text mrcuorcar;
    Text mrcdidntwait1;
    Text mrcdidntwait2;
    Text mrcdidntwait3;
    Text mrcnotready;
    Text mrccomeback;
    Text mrcandbebetter;

    // Championships
    Text championstitle;
    Labels championsbtexttable; ///< Labels, by championship.

    // Race ladder
    Labels currentchampracetable; ///< Labels, by race.

    // Achievement notice
    Text achievementunlocked;
    Text achievementintshow; ///< For a device with no connection.
    Text achievementwintext;
    Text achievemenlosettext;
    Text badgeWon; ///< Between a championship's label and a badge's description.
    Numbered<std::string_view, kBadgeCount> badgeDescriptions;

    /// The achievement's line for winning this badge of this championship.
    std::string achievementchamptext(int badge, int champnumber) const;
};

extern const GeneralTexts generaltextsenglish;
extern const GeneralTexts generaltextsgreek;

/// English until a language is chosen.
const GeneralTexts& generalTexts(Language language);

} // namespace game
