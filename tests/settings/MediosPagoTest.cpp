/*
 * Checks how payment methods and kitchen printer routes are read from and written to the settings
 * table XX0100. The fixture's helpers insert raw rows through conn(), the tests then call dao, and
 * the results are read back through dao or by a direct query. A payment method is found by its key
 * and its code together, so several tests plant rows that share just one of the two. The printer
 * tests replace the station's printer list with ListaImpresorasFalsa and look at which IMPRIME
 * rows remain.
 */
#include "settings/PruebaConfiguracion.h"
#include "support/ListaImpresorasFalsa.h"

#include <QImage>

namespace
{

class MediosPagoImpresoras : public PruebaConfiguracion
{
protected:
    // The last three arguments default to an invalid QVariant, which Qt's SQL binding treats as
    // NULL, so a short call makes a row with no amount, users or access text. The reading test
    // depends on such a row to show what NULL turns into.
    void medio(const QString& nombre, const QString& descripcion, const QString& codigo, bool visible,
               const QVariant& vr2 = QVariant(), const QVariant& usuario = QVariant(),
               const QVariant& acceso = QVariant())
    {
        conn().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2, visible, Usuario, acceso) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?)",
                       {nombre, descripcion, codigo, vr2, visible, usuario, acceso});
    }
    void producto(const QString& codigo, const QString& negocio)
    {
        conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Negocio, ImpX) VALUES (?, ?, ?, 1)",
                       {codigo, "Producto " + codigo, negocio});
    }
    static QStringList descripciones(const QList<MedioPago>& medios)
    {
        QStringList r;
        for (const MedioPago& m : medios)
            r << m.Descripcion;
        return r;
    }
};

TEST_P(MediosPagoImpresoras, MethodsComeByNumericCodeAndOnlyActiveWhenAsked)
{
    // With no payment rows yet the list still has one entry, blank and not visible, so a size of 1
    // is no proof that a method exists.
    const QList<MedioPago> ninguno = dao.getMediosPago(true);
    ASSERT_EQ(ninguno.size(), 1);
    EXPECT_TRUE(ninguno[0].Descripcion.isEmpty());
    EXPECT_FALSE(ninguno[0].Visible);

    medio("Medios de Pago Tarjeta", "Bono", "10", true, 5.5, "CLIENTE, ", "X");
    medio("Medios de Pago Tarjeta", "Tarjeta", "2", false);
    medio("Medios de Pago Efectivo", "Efectivo", "0", true);
    medio("Medios de Pagos Viejos", "Otro", "1", true); // same first 14 characters: one of the family
    // The codes are 0, 1, 2 and 10 in this order. Sorted as text, "10" would come before "2" and
    // Bono would stand ahead of Tarjeta.
    EXPECT_EQ(descripciones(dao.getMediosPago(false)), (QStringList{"Efectivo", "Otro", "Tarjeta", "Bono"}));
    const QList<MedioPago> activos = dao.getMediosPago(true);
    EXPECT_EQ(descripciones(activos), (QStringList{"Efectivo", "Otro", "Bono"}));

    const MedioPago& efectivo = activos[0];
    EXPECT_EQ(efectivo.Vr2, 0.0);
    EXPECT_EQ(efectivo.Usuario, "");
    EXPECT_EQ(efectivo.acceso, "");
    EXPECT_TRUE(efectivo.Imagen.isNull());
    const MedioPago& bono = activos[2];
    EXPECT_EQ(bono.Nombre, "Medios de Pago Tarjeta");
    EXPECT_EQ(bono.Vr, "10");
    EXPECT_DOUBLE_EQ(bono.Vr2, 5.5);
    EXPECT_EQ(bono.Usuario, "CLIENTE, ");
    EXPECT_EQ(bono.acceso, "X");

    // The full loader keeps the active methods, and the routes of the printing subsystem's builder.
    DAO_XX0100::instalarCargadorImpresorasArea([] {
        return QList<ImpresoraArea>{{"Caja", "Ninguna", "Cocina", 0, 0}};
    });
    dao.VariablesEntorno2();
    EXPECT_EQ(descripciones(MediosPago), (QStringList{"Efectivo", "Otro", "Bono"}));
    ASSERT_EQ(ImpresorasArea.size(), 1);
    EXPECT_EQ(ImpresorasArea[0].Area, "Cocina");
}

TEST_P(MediosPagoImpresoras, SavingAMethodWritesOnlyItsTarjetaRow)
{
    medio("Medios de Pago Efectivo", "Efectivo", "0", true);
    medio("Medios de Pago Tarjeta", "Ninguno", "5", false);

    QImage imagen(8, 6, QImage::Format_RGB32);
    imagen.fill(Qt::red);
    MedioPago m;
    // Nombre stays empty here, and the save still lands on the "Medios de Pago Tarjeta" row with
    // code 5.
    m.Vr = "5";
    m.Descripcion = "Nequi: pago::móvil";
    m.Vr2 = 2.5;
    m.Usuario = "CAJERO, CLIENTE, ";
    m.Visible = true;
    m.acceso = "X";
    m.Imagen = imagen;
    dao.setMedioPago(m);

    MedioPago leido = dao.getMediosPago(true).last();
    EXPECT_EQ(leido.Nombre, "Medios de Pago Tarjeta");
    EXPECT_EQ(leido.Descripcion, "Nequi: pago::móvil");
    EXPECT_DOUBLE_EQ(leido.Vr2, 2.5);
    EXPECT_EQ(leido.Usuario, "CAJERO, CLIENTE, ");
    EXPECT_EQ(leido.acceso, "X");
    ASSERT_FALSE(leido.Imagen.isNull());
    EXPECT_EQ(leido.Imagen.size(), imagen.size());
    EXPECT_EQ(leido.Imagen.pixelColor(3, 3), QColor(Qt::red));

    // Without a picture the stored one stays; a null users text is stored as empty.
    m.Imagen = QImage();
    m.Usuario = QString();
    m.Visible = false;
    dao.setMedioPago(m);
    leido = dao.getMediosPago(false).last();
    EXPECT_FALSE(leido.Imagen.isNull());
    EXPECT_FALSE(leido.Visible);
    // The Efectivo row was inserted with a NULL users column, which = '' does not match, so the
    // count of 1 is the saved row alone.
    EXPECT_EQ(conn().Query("SELECT COUNT(*) FROM XX0100 WHERE Usuario = ''").Fields(0).toInt(), 1);

    // A code under another key, or an unknown code, changes nothing.
    m.Vr = "0";
    // Code 0 exists, but on the Efectivo row, and m still has no Nombre, so the save finds no
    // Tarjeta row with that code.
    m.Descripcion = "Cambiado";
    dao.setMedioPago(m);
    m.Vr = "99";
    dao.setMedioPago(m);
    EXPECT_EQ(dao.getVariable("Medios de Pago Efectivo"), "Efectivo");
    EXPECT_EQ(dao.getAllRs().RecordCount(), 2);
}

TEST_P(MediosPagoImpresoras, AMethodIsWrittenBackToTheRowItWasReadFrom)
{
    medio("Medios de Pago Tarjeta", "Tarjeta", "1", true);
    medio("Medios de Pago Tarjeta", "Bono", "2", true);
    medio("Medios de Pago Efectivo", "Efectivo", "3", true);
    // This row shares code 3 with Efectivo but lies outside the payment family, so it must neither
    // appear in the list nor be reached by a save.
    medio("Nombre Establecimiento", "La Fonda", "3", true);

    QList<MedioPago> medios = dao.getMediosPago(false);
    ASSERT_EQ(medios.size(), 3);
    MedioPago efectivo = medios[2];
    ASSERT_EQ(efectivo.Nombre, "Medios de Pago Efectivo");
    efectivo.Vr2 = 3;
    efectivo.Usuario = "CAJERO, ";
    dao.setMedioPago(efectivo);
    medios = dao.getMediosPago(false);
    EXPECT_DOUBLE_EQ(medios[2].Vr2, 3);
    EXPECT_EQ(medios[2].Usuario, "CAJERO, ");
    EXPECT_DOUBLE_EQ(medios[0].Vr2, 0);
    EXPECT_DOUBLE_EQ(medios[1].Vr2, 0);

    // A key outside the family is never written, whatever its code.
    MedioPago ajeno = efectivo;
    ajeno.Nombre = "Nombre Establecimiento";
    ajeno.Descripcion = "Cambiado";
    dao.setMedioPago(ajeno);
    EXPECT_EQ(dao.getVariable("Nombre Establecimiento"), "La Fonda");
}

TEST_P(MediosPagoImpresoras, KitchenPrinterRowsKeepOnlyAreasThatHaveProducts)
{
    ListaImpresorasFalsa impresoras({"Caja", "Barra"});
    producto("1", "Cocina");
    producto("2", "Cocina");
    producto("3", "Bar");
    // Neither the area "X" nor an empty one gets a printer row: five products lead to just two
    // areas, Bar and Cocina.
    producto("4", "X");
    producto("5", "");
    // No product belongs to Terraza, so registering must remove this row.
    fila("IMPRIME Terraza", "Vieja", "Vieja");
    fila("Imprimir Comanda", "Impresora");
    EXPECT_FALSE(dao.listaImpresorasVacia());

    dao.RegistrarImpresorasNegocio();
    Recordset rs = dao.RsListaImpresoras();
    ASSERT_EQ(rs.RecordCount(), 2);
    QStringList areas;
    for (; !rs.Eof(); rs.MoveNext()) {
        areas << rs.Fields(0).toString();
        EXPECT_EQ(rs.texto("DESCRIPCION"), "Caja");
        EXPECT_EQ(rs.texto("VR"), "Caja");
    }
    areas.sort();
    EXPECT_EQ(areas, (QStringList{"Bar", "Cocina"}));
    EXPECT_EQ(dao.getVariable("Imprimir Comanda"), "Impresora");

    // A station without printers keeps every area's tickets in the PDF folder, with no backup.
    impresoras.fijar({});
    dao.RegistrarImpresorasNegocio();
    EXPECT_EQ(dao.getVariable("IMPRIME Cocina"), "Carpeta PDF");
    EXPECT_EQ(dao.getValor("IMPRIME Cocina"), "Ninguna");
    EXPECT_EQ(dao.getVariable("IMPRIME Bar"), "Carpeta PDF");

    conn().comando("DELETE FROM XX0100 WHERE NOMBRE LIKE 'IMPRIME%'");
    EXPECT_TRUE(dao.listaImpresorasVacia());
}

TEST(ListaImpresoras, FirstPrinterAndExactPositions)
{
    ListaImpresorasFalsa impresoras({"Caja", "Cocina"});
    // The reference is taken once, and primera() gives another answer after fijar({}), so a caller
    // that keeps it sees the new printers.
    const ListaImpresoras& lista = ListaImpresoras::instalada();
    EXPECT_EQ(lista.primera(), "Caja");
    EXPECT_EQ(lista.indiceDe("Cocina"), 1);
    EXPECT_EQ(lista.indiceDe("cocina"), -1);
    impresoras.fijar({});
    EXPECT_EQ(lista.primera(), "");
}

INSTANCIAR_POR_MOTOR(MediosPagoImpresoras);

} // namespace
