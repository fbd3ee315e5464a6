#include "commands.h"
#include "exit_codes.h"
#include "reader_run.h"
#include "terminal_ports.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace qtx::cli {

namespace {

// The punch list in list order as a JSON array of {"label", "time"}.
QString punchListJson(const PunchGrid& grid)
{
    QJsonArray punches;
    for (int row = 0; row < grid.rowCount() - 1; ++row)
        punches.append(QJsonObject{
            {QStringLiteral("label"), QString::fromStdString(grid.cellText(PunchLabelColumn, row))},
            {QStringLiteral("time"), QString::fromStdString(grid.cellText(PunchTimeColumn, row))}});
    return QString::fromUtf8(QJsonDocument(punches).toJson(QJsonDocument::Compact));
}

// The lines Copy puts on the clipboard, each ended by LF.
QString punchListLines(const PunchGrid& grid)
{
    return QString::fromStdString(PunchListClipboardText(grid))
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

class ReadCommand : public Command {
public:
    QString name() const override { return QStringLiteral("read"); }
    QString description() const override
    {
        return QCoreApplication::translate(
            "cli", "Reads the punches of the card on the reader: one line a punch, label TAB time.");
    }
    void addArguments(QCommandLineParser& parser) const override
    {
        parser.addOption(
            {QStringLiteral("json"),
             QCoreApplication::translate("cli", "Prints a JSON array of {\"label\", \"time\"}.")});
    }
    QString check(const QCommandLineParser& parser) override
    {
        if (!parser.positionalArguments().isEmpty())
            return QCoreApplication::translate("cli", "read takes no arguments besides --json.");
        json_ = parser.isSet(QStringLiteral("json"));
        return {};
    }
    int run(CommandContext& context) override
    {
        TerminalPunchList list;
        const int code = RunReaderOperation(
            context, [&] { return ReadCard(context.session, list); },
            QCoreApplication::translate("cli",
                                        "The card could not be read: no card on the reader, or it was "
                                        "moved. Lay it flat on the reader and run the command again."));
        if (code != Done)
            return code;
        if (json_)
            context.out << punchListJson(list) << '\n';
        else
            context.out << punchListLines(list);
        context.out.flush();
        return Done;
    }

private:
    bool json_ = false;
};

} // namespace

std::unique_ptr<Command> MakeReadCommand()
{
    return std::make_unique<ReadCommand>();
}

} // namespace qtx::cli
