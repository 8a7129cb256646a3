#pragma once

#include <QDate>
#include <QString>
#include <functional>

class clsConnAdmin;

// Repairs and rebuilds of the history tables that an administrator starts by hand. Each unit of
// change (one merge group, one product-month) is one transaction, so an interruption never leaves
// amounts counted nowhere. Progress and completion texts go to `avisar`.
class MantenimientoHistoria
{
public:
    using Aviso = std::function<void(const QString&)>;

    // Concept under which the rebuilt purchase rows are written in RVMes, as the month close reads them.
    static inline const QString kConceptoComprasRVMes = QStringLiteral("Compras y Gasrtos");

    MantenimientoHistoria(clsConnAdmin& conexion, Aviso avisar);

    // The CXPG rows of one party (IdEmpleado), kind (IdProducto, not blank), date and Estado. Without
    // `aplicar` it only lists the groups of two or more rows. With it, each group becomes its row
    // with the lowest IdComanda, carrying the group's summed Valor and Cantidad and its own invoice
    // number; the other rows are deleted. Returns the number of groups.
    int UnificarCxPg(bool aplicar);

    // Appends to RVMes one row per concept ("Ventas", purchases), product and month of every year for
    // the CONGEN rows not yet summed (ok <> "X/X"), dated the month's last day, with Codigo "MM" and
    // totals rounded once (halves away from zero); the rows summed are marked "X/X". Months whose
    // days the day close closed (the sales register holds rows of them) are the month close's and
    // are left as it wrote them, before or after the year turns. Returns the rows appended.
    int ReconstruirRVMes();

    // Writes on the last RVMes purchase row of each product its total quantity and value as
    // "5 X 4.000". Returns the products written.
    int ResumenComprasMes();
    // The same, as the maintenance command starts it.
    void EjecutarResumenComprasMes();

private:
    int reconstruir(const QString& conceptoHistoria, const QString& conceptoResumen);
    // The sales register holds rows of the month that starts on `inicio`.
    bool mesDelCierre(const QDate& inicio);

    clsConnAdmin& m_conexion;
    Aviso m_avisar;
};
