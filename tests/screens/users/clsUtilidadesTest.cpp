/*
 * Tests clsUtilidades without a database: a test fills the functions of Fuentes it needs with
 * lambdas and hands them to the object. The lambdas record their arguments or return fixed data,
 * which lets a test check what is asked of a source and how the answer becomes a RejillaLista or
 * combo entries. Row 0 of filas is the heading, so data is compared from row 1 on.
 */
#include "screens/users/clsUtilidades.h"

#include <QComboBox>
#include <gtest/gtest.h>
#include <stdexcept>

namespace
{

// The columns exist even without rows, so a grid built from it keeps its heading. A null value
// stands for an hour without sales and becomes an empty cell.
Recordset ventas(bool conFilas)
{
    Recordset rs;
    rs.abrir({"NombreProducto", "Total", "12 Hrs", "13 Hrs"});
    if (conFilas) {
        rs.agregarFila({"Bandeja", 3.5, 1, QVariant()});
        rs.agregarFila({"Jugo", 2, QVariant(), 2});
    }
    return rs;
}

TEST(clsUtilidades, UnitsGridsGetFixedColumnsOnlyWithData)
{
    QList<QVariantList> llamadas;
    clsUtilidades::Fuentes f;
    f.unidadesVendidasProductoDia = [&](const QString& fecha, const QString& area) {
        llamadas.append({fecha, area});
        // The area picks the data: "COCINA" gives no rows, and an empty area gives both.
        return ventas(area.isEmpty());
    };
    f.unidadesCompradasMes = [&](int anio, int mes, int lista) {
        llamadas.append({anio, mes, lista});
        return ventas(true);
    };
    clsUtilidades u(f);

    const RejillaLista vacia = u.UnidadesVendidasDia("2024-03-01", "COCINA");
    EXPECT_EQ(vacia.filas, QList<QStringList>({{"NombreProducto", "Total", "12 Hrs", "13 Hrs"}}));
    EXPECT_EQ(vacia.columnasFijas, 0);
    EXPECT_EQ(vacia.formatoEstandar, 0);
    EXPECT_FALSE(vacia.fondoFijas.isValid());

    const RejillaLista llena = u.UnidadesVendidasDia("2024-03-01", QString());
    ASSERT_EQ(llena.filasDatos(), 2);
    EXPECT_EQ(llena.filas[1], QStringList({"Bandeja", "3,5", "1", ""}));
    // The two fixed columns are the product name and the total, which come before the hours.
    EXPECT_EQ(llena.columnasFijas, 2);
    EXPECT_EQ(llena.formatoEstandar, 8);
    EXPECT_EQ(llena.fondoFijas, QColor(204, 255, 255));
    EXPECT_TRUE(llena.anchosAjustados);

    const RejillaLista compras = u.UnidadesCompradas(3, 2024, 2);
    EXPECT_EQ(compras.fondoFijas, QColor(204, 255, 204));
    EXPECT_EQ(llamadas.last(), QVariantList({2024, 3, 2})); // the year goes first
}

TEST(clsUtilidades, DropDownListOfPeopleIsSizedUnderTheTextBoxEvenWhenEmpty)
{
    clsUtilidades::Fuentes f;
    // nullopt stands for a failed query and a Recordset without rows for no match. Both must lead
    // to the same empty list, sized as usual.
    f.usuariosFiltro = [](const QString& texto) -> std::optional<Recordset> {
        if (texto == "error")
            return std::nullopt;
        Recordset rs;
        rs.abrir({"Nombre", "tipo"});
        if (texto == "an") {
            rs.agregarFila({"Ana", "FUNCIONARIO"});
            rs.agregarFila({"Frutas Andinas", "PROVEEDOR"});
        }
        return rs;
    };
    clsUtilidades u(f);
    for (const QString texto : {"zz", "error"}) {
        const RejillaLista r = u.cargar_lista_terceros(texto, 3000);
        EXPECT_EQ(r.filasDatos(), 0);
        // For a text box 3000 wide the name column takes the same 3000 and the type column 1450,
        // together 50 less than the list's 4500.
        EXPECT_EQ(r.ancho, 4500);
        EXPECT_EQ(r.anchosColumnas, QList<int>({3000, 1450}));
        EXPECT_TRUE(r.encabezadoOculto);
        EXPECT_EQ(r.colorLineas, QColor(190, 190, 190));
    }
    const RejillaLista r = u.cargar_lista_terceros("an", 3000);
    EXPECT_EQ(r.filas.mid(1), QList<QStringList>({{"Ana", "FUNCIONARIO"}, {"Frutas Andinas", "PROVEEDOR"}}));
}

TEST(clsUtilidades, WaitersComboAndTotalsList)
{
    // The source puts an empty entry first, which must not reach the combo, so this list counts as
    // nobody. The lambda refers to the variable itself, and changing it later changes the next
    // answer.
    QStringList meseros{""};
    clsUtilidades::Fuentes f;
    f.listaTerceros = [&](const QString& filtro, const QString& acceso) {
        EXPECT_TRUE(filtro.isEmpty());
        EXPECT_EQ(acceso, "MESERO");
        return meseros;
    };
    f.listaTotales = [](const QString& nombre) {
        // A tab separates name and amount, and each part becomes a cell of its own. A list with
        // only the empty entry counts as no match.
        return nombre == "ventas" ? QStringList({"", "Efectivo\t100", "Tarjeta\t50"}) : QStringList({""});
    };
    clsUtilidades u(f);

    QComboBox combo;
    u.listaMeserosCombo(combo);
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(combo.placeholderText(), "No hay meseros registrados");

    meseros = {"", "Ana", "Luis"};
    combo.addItem("Todos"); // the combo is not emptied first
    u.listaMeserosCombo(combo);
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.currentText(), "Ana");

    EXPECT_EQ(u.CargarListaTotales("nada", 5000).filas.mid(1),
              QList<QStringList>({{"No hay elementos coincidentes"}}));
    const RejillaLista t = u.CargarListaTotales("ventas", 5000);
    EXPECT_EQ(t.filas.mid(1), QList<QStringList>({{"Efectivo", "100"}, {"Tarjeta", "50"}}));
    EXPECT_EQ(t.anchosColumnas, QList<int>({5000}));
    EXPECT_TRUE(t.encabezadoOculto);
}

TEST(clsUtilidades, ShellPrintIgnoresFailuresAndOpenPassesThePath)
{
    QStringList llamadas;
    clsUtilidades::Fuentes f;
    f.escritorio = [&](const QString& ruta, const QString& verbo) {
        // The call is noted before the exception, so the failed print still counts and the list
        // ends with two entries.
        llamadas << verbo + " " + ruta;
        if (verbo == "print")
            throw std::runtime_error("sin impresora");
    };
    clsUtilidades u(f);
    EXPECT_NO_THROW(u.imprimir());
    u.Abrir("/tmp/informe.pdf");
    ASSERT_EQ(llamadas.size(), 2);
    // Only the verb and the end of the path are compared, which leaves the folder in front of
    // libro1.xls open.
    EXPECT_TRUE(llamadas[0].startsWith("print ") && llamadas[0].endsWith("/libro1.xls"));
    EXPECT_EQ(llamadas[1], "Open /tmp/informe.pdf");
}

} // namespace
