/*
 * Starts two independent chains of callbacks from one call to `run`: the survey network's events,
 * and a sign-in that leads to the cloud snapshot. Without a game service only the surveys start.
 * The callbacks are wrapped by `scope_`, and those of the second chain use `gameservices` without
 * a test because `run` has already made it.
 */
#include "modules/online_start.h"

#include "config.h"
#include "data/cloud_record.h"
#include "modules/context.h"

#include <string_view>
#include <utility>

namespace game {

OnlineStart::OnlineStart(Context& context) : context_(context), scope_(context.engine.scheduler()) {}

void OnlineStart::run()
{
    if (std::exchange(context_.state.frontEnd.pollone, true))
        return;
    context_.surveynetwork.start(
        scope_.guard([this](const SurveyEvent& event) { surveyEventListener(event); }),
        {.apiKey = config::surveyKey, .developerMode = true});
    if (context_.gdata.gameservices)
        signIn();
}

void OnlineStart::surveyEventListener(const SurveyEvent& event) const
{
    using enum SurveyEvent::Phase;
    // A failure asks for a custom survey only if the response is "notEligible". After another
    // failure nothing more is requested.
    if (event.phase == Loaded || event.phase == Closed)
        context_.surveynetwork.hide();
    else if (event.phase != Failed || event.response == "notEligible")
        context_.surveynetwork.loadCustom();
}

void OnlineStart::signIn()
{
    context_.gdata.gameservices->signIn(
        scope_.guard([this](const SignInEvent& event) { onGameServicesEvent(event); }));
}

void OnlineStart::onGameServicesEvent(const SignInEvent& event)
{
    if (event.isError)
        return;
    // Init is answered with another `signIn`, and the snapshot waits for Login.
    if (event.name == SignInEvent::Name::Init) {
        signIn();
    } else if (event.name == SignInEvent::Name::Login) {
        context_.gdata.gameservices->openSnapshot(
            kCloudSnapshotName,
            scope_.guard([this](const SnapshotEvent& opened) { onSnapshotOpened(opened); }));
        context_.achievements.unlockEarned();
    }
}

void OnlineStart::onSnapshotOpened(const SnapshotEvent& event) const
{
    if (event.isError)
        return;
    GameService& service = *context_.gdata.gameservices;
    const auto cloud = CloudRecord::parse(service.readSnapshot(event.snapshotId));
    // A snapshot that cannot be parsed is overwritten with a default record, and the player's own
    // record stays untouched.
    if (!cloud) {
        service.saveSnapshot(event.snapshotId, CloudRecord().text(), kCloudSnapshotDescription);
        return;
    }
    auto player = context_.saves.loadRecord<PlayerRecord>();
    if (cloud->restoreInto(player))
        context_.saves.saveRecord(player);
}

} // namespace game
