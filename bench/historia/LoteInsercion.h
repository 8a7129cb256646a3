#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

class clsConnAdmin;

// Rows of one table written a batch at a time: one INSERT with several bound rows, so that a day of
// history is a few dozen statements rather than thousands. Each batch statement is prepared once per
// connection. The caller owns the transaction and calls vaciar() before committing.
class LoteInsercion
{
public:
    LoteInsercion(clsConnAdmin& conexion, const QString& tabla, const QStringList& columnas,
                  int filasPorSentencia = 100);

    // `valores` holds one value per column, in the order of the columns.
    void agregar(const QVariantList& valores);
    void vaciar();
    qint64 filasEscritas() const { return m_escritas; }

private:
    QString sentencia(int filas) const;

    clsConnAdmin& m_conexion;
    QString m_tabla;
    QStringList m_columnas;
    int m_porSentencia;
    QVariantList m_pendientes;
    qint64 m_escritas = 0;
};
