#include "tests/support/CatalogueFixture.h"
#include "app/ControlIds.h"
#include "app/MainDialogLogic.h"
#include "link/PortSource.h"
#include "tests/support/RecordingView.h"
#include "app/UiBridge.h"

#include <QTest>

#include <functional>
#include <memory>

namespace {

const QByteArray CatalogueRows = R"(
INSERT INTO DeviceList VALUES ('Zeta 120', 1, 49, 10, 2, 1, '1', 1);
INSERT INTO DeviceList VALUES ('Card Pro', 0, 80, 67, 1, 2, NULL, 1);
INSERT INTO FirmwareList VALUES ('Zeta FW 2.0', 'Zeta_20', 'Zeta 120', 1, 2, 0, 5, 1);
INSERT INTO FirmwareList VALUES ('Card FW 1', 'Card_v1', 'Card Pro', 9, 1, 0, 0, 1);
INSERT INTO DBVerInfo VALUES (1, 'Products', '', '2024-05-01', '7.1');
)";

// The logic with a recording window and the monitor stopped, so that each
// step alone moves the state the colours follow.
struct Rig {
    explicit Rig(const QString& exeDirectory) {
        logic = std::make_unique<MainDialogLogic>(view, bridge, ports, exeDirectory);
    }
    bool Start() {
        if (!logic->InitDialog()) {
            return false;
        }
        logic->Monitor().Stop();
        return true;
    }
    void Identify(const QString& model, const QString& name, const QString& file) {
        Identification found;
        found.hardwareModel = model;
        found.firmwareModel = model;
        found.firmwareName = name;
        found.firmwareFileName = file;
        logic->State().WriteIdentification(found);
        logic->State().connectionState = ConnectionState::Device;
        logic->RefreshDeviceDisplay();
    }
    void Lose() {
        logic->State().connectionState = ConnectionState::NoLink;
        logic->RefreshDeviceDisplay();
    }
    QString Colours() {
        QString shown;
        for (ControlId label : {ControlId::ProgramCardStateLabel, ControlId::EscModelLabel, ControlId::EscStateLabel}) {
            const TextColour colour = view.Colour(label);
            shown += colour == RowLabelColour::Dark ? QLatin1Char('D')
                     : colour == RowLabelColour::Yellow ? QLatin1Char('Y')
                                                        : QLatin1Char('?');
        }
        return shown;
    }

    RecordingView view;
    UiBridge bridge;
    FixedPortSource ports;
    std::unique_ptr<MainDialogLogic> logic;
};

using Step = std::function<void(Rig&)>;

} // namespace

Q_DECLARE_METATYPE(Step)

// The row labels' colours as the logic pushes them: near-black only while the
// row shows what it stands for, yellow otherwise. Read as three letters, for
// the Program Card, ESC model and ESC labels: D dark, Y yellow.
class TestLabelColours : public QObject {
    Q_OBJECT

    CatalogueFixture catalogue;

private slots:
    void initTestCase() { QVERIFY2(catalogue.Write(CatalogueFixture::Schema + CatalogueRows), qPrintable(catalogue.Failure())); }

    void coloursFollowTheState_data() {
        QTest::addColumn<Step>("steps");
        QTest::addColumn<QString>("colours");
        const auto esc = [](Rig& rig) { rig.logic->OnCommand(CommandId::DeviceEsc); };
        const auto card = [](Rig& rig) { rig.logic->OnCommand(CommandId::DeviceProgramCard); };
        const auto escFound = [](Rig& rig) { rig.Identify("Zeta 120", "Zeta FW 2.0", "Zeta_20"); };
        const auto cardFound = [](Rig& rig) { rig.Identify("Card Pro", "Card FW 1", "Card_v1"); };
        const auto unknownEsc = [](Rig& rig) { rig.Identify("Nobody", "Unknown Version", ""); };
        const auto pickModel = [](Rig& rig) {
            rig.view.SetCurrentSelection(ControlId::EscModelCombo, 0);
            rig.logic->OnCommand(ControlId::EscModelSelectButton);
        };
        const auto lose = [](Rig& rig) { rig.Lose(); };
        const auto fix = [](Rig& rig) { rig.logic->OnCommand(CommandId::DeviceFixMode); };
        const auto all = [](std::initializer_list<Step> steps) {
            return Step([list = std::vector<Step>(steps)](Rig& rig) {
                for (const Step& step : list) {
                    step(rig);
                }
            });
        };

        QTest::newRow("start-up") << all({}) << "YYY";
        QTest::newRow("ESC chosen, not yet found") << all({esc}) << "YYY";
        QTest::newRow("ESC identified") << all({esc, escFound}) << "YDD";
        QTest::newRow("ESC identified, model not in the list") << all({esc, unknownEsc}) << "YYD";
        QTest::newRow("ESC identified, then lost") << all({esc, escFound, lose}) << "YYY";
        QTest::newRow("ESC identified, then Fix Mode") << all({esc, escFound, fix}) << "YYY";
        QTest::newRow("Program Card identified") << all({card, cardFound}) << "DYY";
        QTest::newRow("Program Card identified, then ESC chosen") << all({card, cardFound, esc}) << "YYY";
        QTest::newRow("ESC identified, then Program Card chosen") << all({esc, escFound, card}) << "YYY";
        QTest::newRow("model picked before any device") << all({pickModel}) << "YDY";
        QTest::newRow("model picked in Program Card mode, card identified")
            << all({card, cardFound, pickModel}) << "DDY";
        QTest::newRow("model picked in Program Card mode, then the card lost")
            << all({card, pickModel, cardFound, lose}) << "YDY";
    }

    void coloursFollowTheState() {
        QFETCH(Step, steps);
        QFETCH(QString, colours);
        Rig rig(catalogue.Directory());
        QVERIFY(rig.Start());
        steps(rig);
        QCOMPARE(rig.Colours(), colours);
        QCOMPARE(rig.view.CallsFromOtherThreads(), 0);
        rig.logic->Teardown();
    }
};

QTEST_GUILESS_MAIN(TestLabelColours)
#include "test_label_colours.moc"
