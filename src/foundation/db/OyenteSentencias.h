#pragma once

#include <QString>
#include <QVariantList>

#include <functional>

class clsConnAdmin;

// Told each statement a connection sends, before it runs, as the engine gets it: the text with its
// "?" markers and the values bound to them. For measuring tools that replay the program's own
// statements through the engine's client library; an empty function (the default) stops it. Not
// for the program itself: one listener for every connection, set from one thread.
using OyenteSentencias =
    std::function<void(const clsConnAdmin& conexion, const QString& sql, const QVariantList& valores)>;
void escucharSentencias(OyenteSentencias oyente);
