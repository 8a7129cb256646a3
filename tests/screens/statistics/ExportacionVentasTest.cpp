/*
 * Checks the sales export window: which rows each of its lists brings, the file name each gives to
 * the export, and what happens when the dates are the wrong way round. The lists share one grid,
 * so each button replaces what the one before it left, and the checks must follow each press at
 * once. Lines of the open day and of the closed day are seeded in different tables, which lets the
 * row counts tell the two sources apart.
 */
#include "screens/statistics/frmExportacionVentas.h"

#include "app/PantallasMenu.h"
#include "screens/users/TablaOpciones.h"
#include "statistics/PruebaEstadisticas.h"
#include "support/Capturas.h"
#include "support/MessageRecorder.h"
#include "ui/grid/FlexGridReport.h"

#include <QDateEdit>

#include <memory>

namespace
{

// The open day (15 March 2016) holds a settled and a pending sale line; the closed 14th two equal
// lines and a remission.
class ExportacionVentas : public PruebaEstadisticas
{
protected:
    void SetUp() override
    {
        PruebaEstadisticas::SetUp();
        for (const char* estado : {"Cancelado", "Pendiente"})
            conn().comando(
                "INSERT INTO Comandas (idMesa, idFactura, NombreProducto, Cantidad, Valor, BImp, ImpVr, "
                "Fecha, Concepto, Estado) VALUES ('4', 7, 'SOPA', 1, 11900, 10000, 1900, ?, 'Ventas', ?)",
                {marzo(15), estado});
        // Ventas appears twice on purpose: the two lines are equal in every field, so a query that
        // dropped duplicates would lose one and the count would show it.
        for (const char* concepto : {"Ventas", "Ventas", "Remision"})
            conn().comando(
                "INSERT INTO CONGEN (Fecha, Concepto, idFactura, NombreProducto, Cantidad, Valor, BImp, "
                "ImpVr) VALUES (?, ?, '50', 'Limonada', -1, 5000, '4630', 370)",
                {marzo(14), concepto});
        // What paid the invoice: without it the invoice could not balance in the accounting list.
        conn().comando("INSERT INTO CONGEN (Fecha, Concepto, idFactura, NombreProducto, Cantidad, Valor, "
                       "Especie, Detalle) VALUES (?, 'Caja Recibido', '50', 'Valor recibido ventas', 0, -10000, "
                       "'Efectivo', 'Efectivo')",
                       {marzo(14)});
    }
    // Joins the title row with bars, so one comparison covers both the names and the order of the
    // columns.
    static QString titulos(FlexGridReport* g)
    {
        QStringList r;
        for (int c = 0; c < g->Cols(); ++c)
            r << g->TextMatrix(0, c);
        return r.join('|');
    }
    MessageRecorder mensajes;
};

TEST_P(ExportacionVentas, EachListCarriesTheTitleOfItsDates)
{
    PantallasMenu::registrar();
    std::unique_ptr<QWidget> w(TablaOpciones::fabrica("frmExportacionVentas")());
    auto* f = qobject_cast<frmExportacionVentas*>(w.get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Relacion de ventas");
    auto* desde = f->findChild<QDateEdit*>("dtpFechaInicial");
    auto* hasta = f->findChild<QDateEdit*>("dtpFechaFinal");
    // Both boxes start on the 14th, the closed day before the open one.
    EXPECT_EQ(desde->date(), QDate(2016, 3, 14));
    EXPECT_EQ(hasta->date(), QDate(2016, 3, 14));
    FlexGridReport* g = f->grid();
    // Nothing is loaded on opening; at most the title row is there.
    EXPECT_LE(g->rows(), 1);

    // This button lists the open day whatever the date boxes say: they still hold the 14th, while
    // the file name carries the 15th.
    f->cmdHoy_Click();
    EXPECT_EQ(g->rows(), 3) << "settled and pending lines of the open day";
    EXPECT_EQ(g->NombreArchivo, "Relacion Ventas 15-03-2016");

    f->btnConsultaVentaEmpleados_Click();
    EXPECT_EQ(g->rows(), 4) << "two equal lines and the remission";
    EXPECT_EQ(g->NombreArchivo, "Relacion Ventas del 14-03-2016 a 14-03-2016");

    // Only the beginning of the titles is compared, which is enough to tell that the accounting
    // list has replaced the sales list.
    f->cmdContabilidad_Click();
    EXPECT_TRUE(titulos(g).startsWith("TIPO DE COMPROBANTE |NÚMERO DE DOCUMENTO|CODIGO COMPROBANTE|"));
    EXPECT_EQ(g->NombreArchivo, "Contabilidad del 14-03-2016 a 14-03-2016");

    // A first date after the last gives an empty list, titles shown.
    desde->setDate(QDate(2016, 3, 15));
    f->btnConsultaVentaEmpleados_Click();
    // The one row left is the title row; the reversed range is neither swapped nor reported with a
    // message.
    EXPECT_EQ(g->rows(), 1);
    EXPECT_EQ(g->NombreArchivo, "Relacion Ventas del 15-03-2016 a 14-03-2016");
    EXPECT_TRUE(mensajes.mensajes.isEmpty());

    Capturas capturas(GetParam() == "sqlite");
    // Loads the open day again, because the empty list left by the reversed dates would make a
    // poor picture.
    f->cmdHoy_Click();
    f->resize(1024, 700);
    f->show();
    capturas.guardar(f, "relacion_exportacion");
}

INSTANCIAR_POR_MOTOR(ExportacionVentas);

} // namespace
