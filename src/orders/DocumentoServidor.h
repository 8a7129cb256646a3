#pragma once

#include "parties/DatosTercero.h"

#include <QString>
#include <QStringList>

// The document row (outbox table code 200) that tells the central server about a sale or a
// remission: the referring party, the branch, the customer, the document's number and amount, then
// one product name per column from Campo14 on. Names past the outbox's last column are dropped; the
// row is still written.
void insertarDocumentoServidor(const DatosTercero& recomendador, const QString& sitio, const QString& cliente,
                               const QString& numero, double monto, const QStringList& productos);
