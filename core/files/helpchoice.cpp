#include "core/files/helpchoice.h"

namespace veltrix {

HandlerAnswer ReadHandlerQuery(const HandlerQuery &query)
{
    if (!query.ran)
        return HandlerAnswer::Unknown;
    const qsizetype end = query.output.indexOf('\n');
    const QByteArray firstLine = (end < 0 ? query.output : query.output.left(end)).trimmed();
    const bool named = firstLine.endsWith(".desktop") && !firstLine.contains(' ');
    return query.exitCode == 0 && named ? HandlerAnswer::Present : HandlerAnswer::Absent;
}

QStringList HelpDocuments(HandlerAnswer chmHandler, const HelpFiles &files)
{
    QStringList documents;
    if (files.chmExists && chmHandler != HandlerAnswer::Absent)
        documents << files.chm;
    if (files.htmlExists)
        documents << files.html;
    return documents;
}

QStringList HelpPageDocuments(HandlerAnswer chmHandler, const HelpFiles &files)
{
    QStringList documents;
    if (files.htmlExists)
        documents << files.html;
    if (files.chmExists && chmHandler != HandlerAnswer::Absent)
        documents << files.chm;
    return documents;
}

} // namespace veltrix
