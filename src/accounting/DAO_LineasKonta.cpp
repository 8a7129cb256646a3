#include "accounting/DAO_LineasKonta.h"

#include "foundation/db/clsConnAdmin.h"

DAO_LineasKonta::DAO_LineasKonta(clsConnAdmin& conexion) : m_conexion(conexion)
{
}

qint64 DAO_LineasKonta::registrar(const LineaKonta& linea)
{
    return m_conexion
        .Query(QStringLiteral(
                   "INSERT INTO Konta (NumeroComp, TipoComp, Fecha, Codigo, Nombre, Debito, "
                   "Credito, Concepto, Tercero) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING IdKonta"),
               {linea.numeroComp, linea.tipoComp, linea.fecha, linea.codigo, linea.nombre, linea.debito,
                linea.credito, linea.concepto, linea.tercero})
        .Fields(0)
        .toLongLong();
}

int DAO_LineasKonta::BorrarLineasEnCero()
{
    return m_conexion.comando(QStringLiteral("DELETE FROM Konta WHERE Credito = 0 AND Debito = 0"));
}
