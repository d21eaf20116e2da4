#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace veltrix {

// What the desktop's MIME database says about the default program of a type.
enum class HandlerAnswer { Present, Absent, Unknown };

// How a run of `xdg-mime query default TYPE` ended.
struct HandlerQuery {
    bool ran = false; // started and ended without crashing
    int exitCode = 0;
    QByteArray output;
};

// Present when the query succeeds and names a desktop file on its first line;
// Absent when it ran and names none (the generic query prints nothing and
// succeeds, the KDE one fails, others may print a sentence); Unknown when it
// could not run at all.
HandlerAnswer ReadHandlerQuery(const HandlerQuery &query);

// The two forms of the help: the compiled file and a page of its HTML copy
// (the index, or the page of one topic).
struct HelpFiles {
    QString chm;
    QString html;
    bool htmlExists = false;
    bool chmExists = true;
};

// The documents Help > Content hands to the opener, in the order they are
// tried until one opens: the compiled help unless the desktop is known to
// have no program for it, then the HTML copy if it is there. A missing file
// is left out.
QStringList HelpDocuments(HandlerAnswer chmHandler, const HelpFiles &files);

// The documents for one topic's page (F1 in a calculator): the page of the
// HTML copy first, which any browser opens at that page, then the compiled
// help, which the desktop's opener can only open at its start, unless the
// desktop is known to have no program for it. A missing file is left out.
QStringList HelpPageDocuments(HandlerAnswer chmHandler, const HelpFiles &files);

} // namespace veltrix
