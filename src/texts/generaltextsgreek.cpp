/*
 * Holds the Greek counterpart of the general texts, returned by generalTexts only when the
 * language is Greek. It is laid out like the English table, with private chat arrays first and
 * then one constant that points at them, so callers can use either without knowing which they
 * have. Texts are matched by field and not by length: line breaks, word order and even the number
 * of chat lines may differ. In UTF-8 a Greek letter takes two bytes, so code that measures, cuts
 * or types these texts must not count bytes as letters.
 */
#include "texts/general_texts.h"

#include <array>
#include <string_view>

namespace game {
namespace {

// As UTF-8, "Προσοχή!" is eight characters but fifteen bytes: seven letters of two bytes each and
// one for the exclamation mark. Anything that fits a bubble by the view's size() would take it for
// nearly twice its length.
constexpr std::array<std::string_view, 10> kHeroChat1{
    "Δώσε πόνο!",         "Έλα ξεκινάμε!", "Πάμε δυνατά!", "Το νου σου!", "Προσοχή!",
    "Το πόδι στο γκάζι!", "Συγκεντρώσου!", "Όχι άγχος!",   "Μπορείς!",    "Είσαι έτοιμος!"};
// "Είμαι φοβερός!" stands here twice, in third and seventh place, so an even draw from the ten
// gives it two chances and each other line one. Code that avoids repeating a remark by comparing
// indexes would not notice that these two are the same.
constexpr std::array<std::string_view, 10> kHeroChat2{
    "Πάμε καλά!",  "Ναι το έχουμε!", "Είμαι φοβερός!", "Τέρμα τα γκάζια!",    "Θα τα καταφέρω!",
    "Λίγο ακόμα!", "Είμαι φοβερός!", "Θέλω την νίκη!", "Νιώθω την ταχύτητα!", "Πίσω και σας έφαγα!"};
// The semicolon is the Greek question mark, so "Τι να κάνω;" is a question and its last character
// belongs to the text. A search for stray semicolons, or a tool that splits on them, must leave
// these strings alone.
constexpr std::array<std::string_view, 10> kHeroChat3{
    "Ωχ, ωχ, ωχ!",       "Δεν κουμπώνει!", "Χάλια πάμε!",  "Υπάρχει πρόβλημα!", "Τι έγινε πάλι;",
    "Κάτι είναι λάθος!", "Κακή κούρσα!",   "Γιατίιιιιι;!", "Τι να κάνω;",       "Περίεργος θόρυβος!"};
constexpr std::array<std::string_view, 10> kHeroChat4{
    "Πολύ άγχος!",  "Όχι ρε φίλε!", "Πωωωωωωωωωω!",  "Βιάστηκα!",       "Κρίμα, κρίμα!",
    "Μπερδεύτηκα!", "Λάθος μου!",   "Πάλι τα ίδια!", "Δεν το πιστεύω!", "Θέλω προπόνηση!"};
// Ten lines against nine in English: "Θα σε διαλύσω!" is the extra one, in sixth place. The lines
// after it are shifted, so "Μην ξεκινήσεις καν!" is seventh here and its English partner sixth. An
// index drawn in one language must not be reused in the other.
constexpr std::array<std::string_view, 10> kEnemyChat1{
    "Με φοβάσαι;",    "Είμαι ο καλύτερος!",  "Σε έχω!",      "Είμαι θηρίο!",   "Είμαι ανίκητος!",
    "Θα σε διαλύσω!", "Μην ξεκινήσεις καν!", "Άσε το φίλε!", "Εγώ θα νικήσω!", "Φέρτε μου άλλον!"};
// Goes with kHeroChat3, when the player is falling behind. "Μπορείς ΔΕΝ!" twists the "Μπορείς!" of
// kHeroChat1 by putting the negation last and in capitals, so its odd word order is the joke and
// should survive a spelling check.
constexpr std::array<std::string_view, 10> kEnemyChat2{
    "Χα χα χα χα!",  "Δεν σε βλέπω!",  "Μείνε πίσω!", "Πιες το τσαγάκι σου!", "Έλα ο επόμενος!",
    "Βάψε το μπλε!", "Μέτρα κολόνες!", "Γουστάρω!",   "Μην κλάψεις!",         "Μπορείς ΔΕΝ!"};
// The opponent is losing here, so these lines answer the boasts in kHeroChat2. They address the
// player in the familiar singular, as in "Είσαι καλός!", like the rest of the chat; a new line in
// the polite plural would stand out.
constexpr std::array<std::string_view, 10> kEnemyChat3{
    "Περίμενε λέω!",      "Δεν είναι δίκαιο!", "Είσαι καλός!",     "Κλέβεις!",           "Ε που πας;",
    "Πάμε από την αρχή!", "Θα εκδικηθώ!",      "Θα το πληρώσεις!", "Ωχ πως έγινε αυτό;", "Άχρηστο αμάξι!"};
// For an opponent handed the race by an early start: "Πού βιάζεσαι;" asks what the hurry is. It
// pairs with kHeroChat4, and a line that praises the opponent's speed would not fit, because the
// win came from the player's mistake.
constexpr std::array<std::string_view, 10> kEnemyChat4{
    "Πού βιάζεσαι;",  "Στο πράσινο φεύγουμε!", "Ευχαριστώ φίλε!",      "Εύκολο ήταν!", "Άγχος έχεις;",
    "Περίμενε λίγο!", "Τι πρωτάρης!",          "Δεν βλέπεις χρώματα;", "Τζάμπα νίκη!", "Τα λέμε!"};

} // namespace

// Labels are typed in capitals without accents, as Greek capitals are written; upper-casing
// "Αγώνας" in code would give "ΑΓΏΝΑΣ" instead. Joined texts carry their own blanks: "Κύπελλο
// Νέων", " - νίκη: " and a description make one line, and "Κέρδισες ", 50 and " νομίσματα!"
// another. Line breaks follow the Greek wording, so mrcdoubleornothing takes two lines here and
// one in English. The two slots under more games carry other titles than in English, so a slot is
// not the same game in both languages. Championships, races and badges must keep the English
// order, since one number picks from either table.
constinit const GeneralTexts generaltextsgreek{
    .menububble1 = "ΜΟΡΒΑΚΗ",
    .menububble2 = "ΠΑΡΕ ΡΟΤΟΡΑ",
    .gotoraces = "ΑΓΩΝΑΣ",
    .gotogarage = "ΓΚΑΡΑΖ",
    .gotobuys = "ΑΓΟΡΑ",
    .gotoimprove = "ΒΕΛΤΙΩΣΗ",
    .gotosettings = "ΡΥΘΜΙΣΕΙΣ",
    .achievements = "ΒΡΑΒΕΙΑ",
    .rate = "ΚΑΤΑΤΑΞΗ",

    .settingstitle = "ΡΥΘΜΙΣΕΙΣ",
    .musicsounds = "ΜΟΥΣΙΚΗ / ΗΧΟΙ",
    .ppolicy = "PRIVACY POLICY",
    .pads = "ΕΞΑΤΟΜΙΚΕΥΜΕΝΗ ΔΙΑΦΗΜΙΣΗ",
    .languages = "ΕΛΛΗΝΙΚΑ, ENGLISH\nESPAÑOL, DEUTSCH...",
    .credits = "Credits",
    .moregames = "Περισσότερα Παιχνίδια",

    .creditstitle = "CREDITS",
    .creditsoswamer1 = "Όσβιν Μέροουμπι",
    .creditsoswamer2 = "Μουσική / Ήχοι / Game Design",
    .creditsilmapon1 = "Ίλμαρ Πόνσβικ",
    .creditsilmapon2 = "Σχεδιαστής Γραφικών",
    .creditslavhult1 = "Λάβρο Χούλτμερ",
    .creditslavhult2 = "Προγραμματιστής",

    .moregamestitle = "ΠΕΡΙΣΣΟΤΕΡΑ ΠΑΙΧΝΙΔΙΑ",
    .moregamesgame1 = "Δωρεάν Κατέβασμα",
    .creditsgame11 = "Γριφόπολη",
    .creditsgame12 = "Το #1 Ελληνικό Παιχνίδι Λέξεων!",
    .creditsgame21 = "Χρωμόνησος",
    .creditsgame22 = "200.000+ Παίκτες!",

    .kindofracestreet = "STREET RACE",
    .kindofracechampion = "ΠΡΩΤΑΘΛΗΜΑ",
    .kindofracestory = "ΙΣΤΟΡΙΑ",
    .kindofraceextra1 = "Έρχεται Σύντομα!",

    .mygaragetitle = "ΤΟ ΓΚΑΡΑΖ ΜΟΥ",
    .mygaragebubble1 = "Τι θα\nκυκλο-\nφορήσουμε\nσήμερα;",
    .mygaragerace = "ΑΓΩΝΑΣ",
    .mygarageimprove = "ΒΕΛΤΙΩΣΗ",
    .thepaint = "ΒΑΨΙΜΟ",
    .mygaragebuy = "ΑΓΟΡΑ",
    .mygaragechose = "ΕΠΙΛΟΓΗ",

    .mypainttitle = "ΒΑΨΙΜΟ",
    .mypaintbutton = "ΒΑΨΙΜΟ 100$",
    .mypaintbubble1 = "Έχουμε\nσκεφτεί\nκανένα καλό\nχρώμα;",
    .mypaintbubble2 = "Μμμμ ωραίο!",
    .mypaintbubble3 = "Δοκίμασε\nάλλο χρώμα!",
    .mypaintbubble4 = "Τζάμπα δε\nγίνεται!",

    .thedealertitle = "ΑΓΟΡΑ ΟΧΗΜΑΤΟΣ",
    .thedealerbubble1 = "Διάλεξε με\nτην καρδιά\nόχι με το\nμυαλό!",
    .thedealertopspeed = "ΤΕΛΙΚΗ",
    .thedealerkmh = "ΧΛΜ/Ω",
    .thedealerhorsepower = "ΙΠΠΟΔΥΝΑΜΗ",
    .thedealerhp = "HP",
    .thedealerweight = "ΒΑΡΟΣ",
    .thedealerkilos = "ΚΙΛΑ",
    .thedealerhandle = "ΚΡΑΤΗΜΑ",
    .thedealermygarage = "ΓΚΑΡΑΖ",
    .thedealerbuynow = "ΑΓΟΡΑ",

    .theimprovetitle = "KELVARO ΑΝΑΒΑΘΜΙΣΗ",
    .theimprovebubble1 = "Βρε καλώς\nτο παιδί!",
    .theimprovenewturbo = "Χμμ....\nπάμε\nγια νέο\nτούρμπο;",
    .theimprovenewnitro = "Ώρα για\nμαγικό\nχυμό;",
    .theimprovenewexhaust = "Άντε\nνα δούμε\nκαι την\nεξάτμιση!",
    .theimprovenewecu = "Πρόγραμμα\nεε;\nΓια έλα!",
    .theimprovenewfilter = "Φίλτρο\ntime!\nΦύγαμε!",
    .theimprovenewcubism = "Υπερκυβι-\nσμός!\nΠάμε!",
    .theimprovenewcool = "Δροσερό\nαεράκι!\nΩραίος!",
    .theimprovenewturbogood = "\nΚαλή επιλογή!",
    .theimprovenewnitrogood = "\nΜμμμ... καλό!",
    .theimprovenewexhaustgood = "\nΤέλεια!",
    .theimprovenewecugood = "\nΩραίος!",
    .theimprovenewfiltergood = "\nΚορυφή!",
    .theimprovenewcubismgood = "\nΆριστο!",
    .theimprovenewcoolgood = "\nΚαλό!",
    .theimprovetopspeed = "ΤΕΛΙΚΗ",
    .theimprovekmh = "ΧΛΜ/Ω",
    .theimprovehorsepower = "ΙΠΠΟΔΥΝΑΜΗ",
    .theimprovehp = "HP",
    .theimproveweight = "ΒΑΡΟΣ",
    .theimprovekilos = "ΚΙΛΑ",
    .theimprovehandle = "ΚΡΑΤΗΜΑ",
    .theimprovemygarage = "ΓΚΑΡΑΖ",
    .theimproverace = "ΑΓΩΝΑΣ",

    .minocash = "Δεν έχεις\nαρκετά\nχρήματα!",
    .powerlimit = "Περνάς\nτο όριο\nισχύος!",
    .mibuybtn = "ΑΓΟΡΑ",

    .streetracebubble1 = "Έχεις άγχος αγόρι μου;^Εύκολος θα είναι ο^πρώτος αγώνας! Μην^ξεχνάς, νίκησε "
                         "αρκετούς^στη σειρά και να^διπλασιάζεις τα κέρδη^σου με διαφήμιση!",
    .streetracebubble2 = "Μπράβο, καλά τα πήγες!^Πάμε στον επόμενο ή^είναι ώρα για ύπνο;",
    .streetracegears = "ΜΟΝΟ ΤΑΧΥΤΗΤEΣ",
    .streetracegas = "ΜΟΝΟ ΓΚΑΖΙ",
    .streetracegearsgas = "ΤΑΧΥΤΗΤΕΣ + ΓΚΑΖΙ",
    .streetraceletsgo = "ΦΥΓΑΜΕ!",
    .tcontext = "Έλεγχος πρόσφυσης:\nΑνενεργός (tcs off)",
    .tcofftext = "Έλεγχος πρόσφυσης:\nΕνεργός (tcs on)",

    .firstcontrolstart = "Κούμπωσε πρώτη για\nνα ξεκινήσει η\nαντίστροφη μέτρηση!",
    .secondcontrolstart = "Ετοιμάσου να πατήσεις\nγκάζι! Ξεκινάει η\nαντίστροφη μέτρηση!",
    .thirdcontrolstart =
        "Κούμπωσε πρώτη για\nνα ξεκινήσει η\nαντίστροφη μέτρηση!\nΕλέγχεις και γκάζι\nκαι ταχύτητες!",
    .champracenumber = "\nΚόντρα:",
    .herochatitems1 = kHeroChat1,
    .herochatitems2 = kHeroChat2,
    .herochatitems3 = kHeroChat3,
    .herochatitems4 = kHeroChat4,
    .enemychatitems1 = kEnemyChat1,
    .enemychatitems2 = kEnemyChat2,
    .enemychatitems3 = kEnemyChat3,
    .enemychatitems4 = kEnemyChat4,

    .mrcnextrace = "ΕΠΟΜΕΝΟΣ ΑΓΩΝΑΣ",
    .mrcnmorvakis = "ΜΟΡΒΑΚΗΣ",
    .mrcimprove = "ΒΕΛΤΙΩΣΗ",
    .mrcgarage = "ΓΚΑΡΑΖ",
    .mrcraces = "ΣΤΑΜΑΤΑΩ!",
    .mrcmorecoins = "Δες μια διαφήμιση και\nδιπλασίασε τα νομίσματα!",
    .mrcyouwoncoins1 = "Κέρδισες ",
    .mrcyouwoncoins2 = " νομίσματα!",
    .mrcdoubleornothing = "Διπλασιάζεις ή τα χάνεις όλα\nστον επόμενο αγώνα!",
    .mrcwhatyouchose = "Συνεχίζεις ή σταματάς;",
    .mrcnewchampionship = "ΝΕΟ ΠΡΩΤΑΘΛΗΜΑ",
    .mrcurchamp = "Είσαι ο Πρωταθλητής!",
    .mrcuwonprize = "Κέρδισες και: ",
    .mrcwhatnow = "Τι θα κάνεις τώρα;",
    .mrcnicechamprace = "Μπράβο! Ωραίος αγώνας.",
    .mrcnextchamprace = "Θα πας για τον επόμενο;",
    .mrcfeelstrong = "Νιώθεις αρκετά δυνατός;",
    .nomoreenemies = "Φόβησες όλους τους αντιπάλους!\nΔοκίμαστε πάλι σε λίγο!",
    .mrcteatime = "Ήπιες το τσαγάκι σου!",
    .mrcbebetter = "Τι θέλει βελτίωση;",
    .mrcuorcar = "Εσύ ή το αμάξι;",
    .mrcdidntwait1 = "Έπρεπε να περιμένεις φιλαράκι!",
    .mrcdidntwait2 = "Δεν βλέπεις τα φώτα ή βιάζεσαι",
    .mrcdidntwait3 = "γιατί έχεις φαγητό στον φούρνο;",
    .mrcnotready = "Δεν ήσουν έτοιμος!",
    .mrccomeback = "Πρέπει να βελτιωθείς και",
    .mrcandbebetter = "να επιστρέψεις καλύτερος!",

    .championstitle = "Πρωταθλήματα",
    .championsbtexttable = {{"Κύπελλο Νέων", "Τα Σοκάκια",  "Φώτα Πόλης",   "Μικρά Θηρία",  "Παραλιακή",
                             "Παλιά Σχολή",  "Νυχτοπούλια", "Άσοι Ράλι",    "Το Λιμάνι",    "Ωμή Δύναμη",
                             "Η Λέσχη",      "Η Αφρόκρεμα", "Τουρμπομανία", "Περιφερειακή", "Τα Πούπουλα",
                             "Οι Γίγαντες",  "Στον Κόφτη",  "Κεραυνός",     "Αεροδρόμιο",   "Νύχτες Νίτρο",
                             "Οι Παράνομοι", "Μέγας Γύρος", "Τιτάνες",      "Θρύλοι",       "Το Στέμμα"}},

    .currentchampracetable = {{"ΑΓΩΝΑΣ 1",  "ΑΓΩΝΑΣ 2",  "ΑΓΩΝΑΣ 3",  "ΑΓΩΝΑΣ 4",  "ΑΓΩΝΑΣ 5",
                               "ΑΓΩΝΑΣ 6",  "ΑΓΩΝΑΣ 7",  "ΑΓΩΝΑΣ 8",  "ΑΓΩΝΑΣ 9",  "ΑΓΩΝΑΣ 10",
                               "ΑΓΩΝΑΣ 11", "ΑΓΩΝΑΣ 12", "ΑΓΩΝΑΣ 13", "ΑΓΩΝΑΣ 14", "ΑΓΩΝΑΣ 15",
                               "ΑΓΩΝΑΣ 16", "ΑΓΩΝΑΣ 17", "ΑΓΩΝΑΣ 18", "ΑΓΩΝΑΣ 19", "ΑΓΩΝΑΣ 20",
                               "ΑΓΩΝΑΣ 21", "ΑΓΩΝΑΣ 22", "ΑΓΩΝΑΣ 23", "ΑΓΩΝΑΣ 24", "ΑΓΩΝΑΣ 25"}},

    .advertisement = "ΔΙΑΦΗΜΙΣΗ",
    .bestScore = "Η ΚΑΛΥΤΕΡΗ ΦΗΜΗ ΣΟΥ",
    .noScoreYet = "Κέρδισε έναν αγώνα!",

    .achievementunlocked = "ΚΕΡΔΙΣΕΣ ΒΡΑΒΕΙΟ!",
    .achievementintshow = "Συνδέσου στο διαδίκτυο για να δεις τα βραβεία σου.",
    .achievementwintext = "Κέρδισες την πρώτη σου κόντρα στον δρόμο!",
    .achievemenlosettext = "Έχασες την πρώτη σου κόντρα στον δρόμο. Συμβαίνει!",
    .badgeWon = " - νίκη: ",
    .badgeDescriptions = {{"μόνο γκάζι, χωρίς έλεγχο πρόσφυσης", "μόνο ταχύτητες, χωρίς έλεγχο πρόσφυσης",
                           "ταχύτητες + γκάζι, χωρίς έλεγχο πρόσφυσης", "μόνο γκάζι, με έλεγχο πρόσφυσης",
                           "μόνο ταχύτητες, με έλεγχο πρόσφυσης", "ταχύτητες + γκάζι, με έλεγχο πρόσφυσης"}},

    .nospacetitle = "Δεν υπάρχει χώρος",
    .nospacetext = "Η πρόοδος δεν αποθηκεύεται\nμέχρι να ελευθερωθεί χώρος.",
    .nospaceok = "OK",
    .cannotsavetitle = "Αδυναμία αποθήκευσης",
    .cannotsavetext = "Η πρόοδος δεν μπορεί να αποθηκευτεί\nαυτή τη στιγμή.",
    .cannotsaveok = "OK",
};

} // namespace game
