// When a request to end the program is honoured, as both front ends ask it:
// the window's own close, Ctrl-C and the system's requests, against the
// steps of an update.
#include "session/EndingPolicy.h"

#include <QTest>

using Action = EndVerdict::Action;

namespace {

// Where in an update's life the request comes.
enum class At { NoUpdate, BeforeTheFlash, Transfer, AfterTheTransfer, UpdateDone };

void WalkTo(EndingPolicy& policy, At at) {
    if (at == At::NoUpdate) {
        return;
    }
    policy.BeginUpdate();
    if (at == At::BeforeTheFlash) {
        return;
    }
    QVERIFY(policy.EnterTransfer());
    if (at == At::Transfer) {
        return;
    }
    policy.LeaveTransfer();
    if (at == At::AfterTheTransfer) {
        return;
    }
    policy.UpdateDone();
}

} // namespace

class TestEndingPolicy : public QObject {
    Q_OBJECT

private slots:
    // One device (the window, or the command line with one device).
    void oneDevice_data() {
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("request");
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("stops");
        const auto row = [](const char* name, At at, EndRequest request, Action action, bool stops) {
            QTest::newRow(name) << int(at) << int(request) << int(action) << stops;
        };
        row("close, no update", At::NoUpdate, EndRequest::Close, Action::EndNow, true);
        row("close before the flash", At::BeforeTheFlash, EndRequest::Close, Action::EndNow, true);
        row("close during the transfer", At::Transfer, EndRequest::Close, Action::Refused, false);
        row("close after the update", At::UpdateDone, EndRequest::Close, Action::EndNow, true);
        row("Ctrl-C before the flash", At::BeforeTheFlash, EndRequest::Interrupt, Action::EndNow, true);
        row("Ctrl-C during the transfer", At::Transfer, EndRequest::Interrupt, Action::AfterWrites, true);
        row("SIGTERM during the transfer", At::Transfer, EndRequest::Terminate, Action::AfterWrites, true);
        row("SIGHUP during the transfer", At::Transfer, EndRequest::HangUp, Action::AfterWrites, true);
        // The write is told and recorded before the program ends.
        row("SIGTERM before the record", At::AfterTheTransfer, EndRequest::Terminate, Action::AfterWrites, true);
        row("SIGHUP after the update", At::UpdateDone, EndRequest::HangUp, Action::EndNow, true);
    }
    void oneDevice() {
        QFETCH(int, at);
        QFETCH(int, request);
        QFETCH(int, action);
        QFETCH(bool, stops);
        EndingPolicy policy(EndingPolicy::Devices::One);
        WalkTo(policy, At(at));
        const EndVerdict verdict = policy.Request(EndRequest(request));
        QCOMPARE(int(verdict.action), action);
        QCOMPARE(policy.Stopped().has_value(), stops);
        if (stops) {
            QCOMPARE(*policy.Stopped(), EndRequest(request));
            // Stopped: no update touches the flash any more.
            QVERIFY(!policy.EnterTransfer());
        }
        QCOMPARE(verdict.somethingWritten, Action(action) == Action::EndNow && At(at) == At::UpdateDone);
    }

    // A refused close leaves nothing behind: the write ends, and the window
    // stays until it is closed again.
    void aRefusedCloseIsNotKept() {
        EndingPolicy policy(EndingPolicy::Devices::One);
        WalkTo(policy, At::Transfer);
        QCOMPARE(policy.Request(EndRequest::Close).action, Action::Refused);
        policy.LeaveTransfer();
        policy.UpdateDone();
        QCOMPARE(policy.Stopped(), std::nullopt);
        QCOMPARE(policy.Request(EndRequest::Close).action, Action::EndNow);
    }

    // The first request decides the status; a second Ctrl-C within 3 s of
    // the last one during a transfer ends it at once, whatever came first.
    void theSecondPressEndsAnyway() {
        EndingPolicy::Clock::time_point clock{};
        EndingPolicy policy(EndingPolicy::Devices::One, [&] { return clock; });
        WalkTo(policy, At::Transfer);
        const EndVerdict first = policy.Request(EndRequest::Terminate);
        QVERIFY(!first.alreadyAsked && !first.pressAgainEnds && first.transfersUnderWay);
        const EndVerdict press = policy.Request(EndRequest::Interrupt);
        QCOMPARE(press.action, Action::AfterWrites);
        QVERIFY(press.alreadyAsked && press.pressAgainEnds);
        clock += std::chrono::milliseconds(3001);
        QCOMPARE(policy.Request(EndRequest::Interrupt).action, Action::AfterWrites);
        clock += EndingPolicy::SecondPressWindow;
        QCOMPARE(policy.Request(EndRequest::Interrupt).action, Action::EndHalfWritten);
        QCOMPARE(policy.Stopped(), std::optional(EndRequest::Terminate));
    }

    // The device is not changed while an update holds it: from its start to
    // its end, the pause after a completed write included.
    void theDeviceWaitsForTheUpdate() {
        EndingPolicy policy(EndingPolicy::Devices::One);
        QVERIFY(policy.MayChangeDevice());
        for (const At at : {At::BeforeTheFlash, At::Transfer, At::AfterTheTransfer}) {
            EndingPolicy walked(EndingPolicy::Devices::One);
            WalkTo(walked, at);
            QVERIFY(!walked.MayChangeDevice());
        }
        WalkTo(policy, At::UpdateDone);
        QVERIFY(policy.MayChangeDevice());
    }

    // Several devices: a request never ends the run at once.
    void severalDevicesNeverEndAtOnce() {
        for (const EndRequest request : {EndRequest::Interrupt, EndRequest::Terminate, EndRequest::HangUp}) {
            EndingPolicy policy(EndingPolicy::Devices::Several);
            const EndVerdict verdict = policy.Request(request);
            QCOMPARE(verdict.action, Action::AfterWrites);
            QVERIFY(!verdict.transfersUnderWay);
            QVERIFY(!policy.EnterTransfer());
        }
    }
};

QTEST_APPLESS_MAIN(TestEndingPolicy)
#include "test_ending_policy.moc"
