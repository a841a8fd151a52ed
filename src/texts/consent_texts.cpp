/*
 * Builds the wording of the personalised-ads question in English or Greek, with the app's and the
 * ad network's names set into it. consentTexts picks the language and passes both names on to one
 * builder, which fills a fresh ConsentTexts. Only the question and the answer after No are put
 * together at run time, through join; the other fields are fixed text.
 */
#include "texts/consent_texts.h"

namespace game {
namespace {

// Appends the pieces from left to right and puts nothing between them, so each blank or full stop
// around a name must be inside a neighbouring piece: "Η ", a name and " δεν" need both of those
// blanks. The result owns its characters, so the names need not outlive the call.
std::string join(const auto&... pieces)
{
    std::string text;
    (text.append(pieces), ...);
    return text;
}

// The app's name goes into the question only, while the network's name goes into the question and
// afterNo. Designated initialisers must keep the order in which ConsentTexts declares its fields,
// or this does not compile.
ConsentTexts english(std::string_view appName, std::string_view adNetwork)
{
    return {
        .title = "Personalize Your Ad Experience",
        .question =
            join(appName, " personalizes your advertising experience using ", adNetwork, ". ", adNetwork,
                 " and its partners may collect and process personal data such as device "
                 "identifiers, location data, and other demographic and interest data to provide"
                 " advertising experience tailored to you. By consenting to this improved ad "
                 "experience, you'll see ads that ",
                 adNetwork, " and its partners believe are more relevant to you."),
        .ageLine = "By agreeing, you confirm that you are over the age of 16 and would like a "
                   "personalized ad experience.",
        .learnMore = "Learn more",
        .yes = "YES, I AGREE",
        .no = "NO, THANKS",
        .footnote = "I understand that i will still see ads, but they may not be as relevant to my "
                    "interests.",
        .afterYes = "Great. We hope you enjoy your personalized ad experience. ",
        .afterNo = join(adNetwork,
                        " won't collect your data through this app for personalized advertising. If you"
                        " consent yo ",
                        adNetwork,
                        " personalizing your advertising experience in a different app, we will still "
                        "collect your data through that app."),
        .close = "CLOSE",
    };
}

// The sentences are built around fixed articles, neuter "Το" before the app's name and feminine
// "Η" or "την" before the network's, so another name must suit those genders. Both answers tell
// the player to press ΚΛΕΙΣΙΜΟ, which has to stay the same word as the close field. They also say
// that a later change of mind needs a restart, which the English answers do not mention.
ConsentTexts greek(std::string_view appName, std::string_view adNetwork)
{
    return {
        .title = "Εξατομικεύστε Την Διαφημιστική Σας Εμπειρία",
        .question = join("Το ", appName, " εξατομικεύει την διαφημιστική εμπειρία σας με την ", adNetwork,
                         ". Η ", adNetwork,
                         " και οι συνεργάτες της ενδέχεται να συγκεντρώνουν και να επεξεργάζονται "
                         "προσωπικά δεδομένα όπως το αναγνωριστικό συσκευής, δεδομένα τοποθεσίας, και "
                         "άλλα δημογραφικά και γενικού ενδιαφέροντος δεδομένα ώστε να παρέχει μια "
                         "διαφημιστική εμπειρία στα μέτρα σας. Δίνοντας την συγκατάθεσή σας για "
                         "βελτιωμένη διαφημιστική εμπειρία, θα βλέπετε διαφημίσεις οι οποίες, η ",
                         adNetwork, " και οι συνεργάτες της, πιστεύουν ότι θα είναι πιο σχετικές με εσάς."),
        .ageLine = "Συμφωνώντας, επιβεβαιώνετε ότι είστε άνω των 16 ετών και θα θέλατε "
                   "εξατομικευμένη διαφημιστική εμπειρία.",
        .learnMore = "Μάθετε περισσότερα",
        .yes = "ΝΑΙ, ΣΥΜΦΩΝΩ",
        .no = "ΟΧΙ, ΕΥΧΑΡΙΣΤΩ",
        .footnote = "Καταλαβαίνω ότι θα βλέπω ακόμα διαφημίσεις, αλλά ίσως να μην είναι τόσο "
                    "σχετικές με τα ενδιαφέροντά μου.",
        .afterYes = "Υπέροχα. Ελπίζουμε να απολαύσετε την εξατομικευμένη διαφημιστική σας εμπειρία."
                    " Σε περίπτωση αλλαγής, πρέπει να γίνει επανεκκίνηση της εφαρμογής. Πατήστε το "
                    "κουμπάκι ΚΛΕΙΣΙΜΟ για να συνεχίσετε στο Vortranne Garage The Game.",
        .afterNo = join("Η ", adNetwork,
                        " δεν θα συλλέγει τις πληροφορίες σας για εξατομικευμένη διαφήμιση. Αν "
                        "αποδεχτείτε η ",
                        adNetwork,
                        " να εξατομικεύσει την διαφημιστική εμπειρία σε διαφορετική εφαρμογή, θα "
                        "συλλέγει τις πληροφορίες σας μέσα από την άλλη εφαρμογή. Σε περίπτωση αλλαγής,"
                        " πρέπει να γίνει επανεκκίνηση της εφαρμογής. Πατήστε το κουμπάκι ΚΛΕΙΣΙΜΟ για "
                        "να συνεχίσετε στο Vortrane Garage The Game."),
        .close = "ΚΛΕΙΣΙΜΟ",
    };
}

} // namespace

// Any language other than Greek gets English, the same fallback as in generalTexts. Each call
// builds new strings, so a caller should keep the result rather than ask again for each field.
ConsentTexts consentTexts(Language language, std::string_view appName, std::string_view adNetwork)
{
    return language == Language::Greek ? greek(appName, adNetwork) : english(appName, adNetwork);
}

} // namespace game
