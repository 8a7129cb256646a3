#include "PruebaPedidos.h"

#include "catalogue/DAO_Productos.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/OyenteSentencias.h"
#include "foundation/station/Instalacion.h"
#include "orders/DAO_Acompanamientos.h"
#include "orders/DAO_Comandas.h"
#include "support/ImpresionComandasGrabadora.h"

#include <algorithm>
#include <functional>

namespace
{

class GrabarCuenta : public PruebaPedidos
{
protected:
    DAO_Comandas dao;
    ImpresionComandasGrabadora impresora;
    QList<clsAcompanamientos> acompanamientos;

    void SetUp() override
    {
        PruebaPedidos::SetUp();
        TipoEstacion.clear();
        impresora.areas = {"COCINA", "BAR"};
        for (const auto& [codigo, nombre, area] :
             {std::tuple{"101", "SOPA", "COCINA"}, {"102", "CERVEZA", "BAR"}, {"103", "PAN", "COCINA"},
              {"104", "JUGO", "COCINA"}})
            conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Negocio, PrecioUnidad) "
                           "VALUES (?, ?, ?, 0)",
                           {codigo, nombre, area});
        conn().comando("INSERT INTO INSUMOS (codigo, nombre, Costo, Inventario, Categoria, Padre) VALUES "
                       "('900', 'ARROZ', 100, 1, 'Materia Prima', '900'), "
                       "('901', 'PAPAS', 100, 1, 'Materia Prima', '901')");
    }
    void TearDown() override
    {
        TipoEstacion.clear();
        PruebaPedidos::TearDown();
    }

    // A line as the order screen hands it over: screen row `fila`, stored id `id` (0 for a new one).
    static clsComandas lineaPedido(const QString& codigo, const QString& nombre, double unidades, double valor,
                                   int fila, int id = 0, const QString& nota = QString())
    {
        clsComandas l;
        l.setId(id);
        l.setCodigoAB(codigo);
        l.setNombreProducto(nombre);
        l.setCantidad(-unidades);
        l.setValor(valor);
        l.setIdComandServer(fila);
        l.setMesero("LUIS");
        l.setNick("luis");
        l.setDetalle(nota);
        l.setIdProducto(845);
        return l;
    }
    void acompanar(int fila, qint64 codigo, double cantidad = 1)
    {
        clsAcompanamientos a;
        a.setFila(fila);
        a.setCodigoProducto(101);
        a.setCodigoAcompanamiento(codigo);
        a.setCantidad(cantidad);
        acompanamientos << a;
    }
    void grabar(const QList<clsComandas>& pedido, const QString& mesa = "7", int personas = 0, bool remoto = false)
    {
        dao.setCuentaMesa(pedido, mesa, acompanamientos, 0, personas, 0, remoto);
    }
    int idDe(const QString& nombre, const QString& mesa = "7")
    {
        return cuenta("SELECT IdComanda FROM Comandas WHERE NombreProducto = ? AND idMesa = ? AND Estado = "
                      "'Pendiente'",
                      {nombre, mesa});
    }
    QStringList campos(int tabla, const QString& funcion, const QString& campo = "Campo1")
    {
        QStringList r;
        for (Recordset rs = conn().Query("SELECT " + campo + " FROM COMUNICACIONES WHERE Tabla = ? AND "
                                         "Funcion = ? ORDER BY id",
                                         {tabla, funcion});
             !rs.Eof(); rs.MoveNext())
            r << rs.Fields(0).toString();
        return r;
    }
    // A database trigger on inserts into Comandas: `cuerpo` runs for rows named `nombre`.
    void disparador(const QString& nombre, const QString& cuerpoSqlite, const QString& cuerpoPg)
    {
        if (conn().motor() == MotorBD::PostgreSQL) {
            conn().comando("CREATE FUNCTION disparo() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN IF "
                           "NEW.NombreProducto = '" + nombre + "' THEN " + cuerpoPg + " END IF; RETURN NEW; END $$");
            conn().comando("CREATE TRIGGER disparo AFTER INSERT ON Comandas FOR EACH ROW EXECUTE FUNCTION disparo()");
        } else {
            conn().comando("CREATE TRIGGER disparo AFTER INSERT ON Comandas WHEN NEW.NombreProducto = '" + nombre +
                           "' BEGIN " + cuerpoSqlite + " END");
        }
    }
};

TEST_P(GrabarCuenta, SaveKeepsTheAccountNumberAndQueuesEachNewRowByItsOwnKey)
{
    linea("7", "SOPA", 1, 10000, 57);
    linea("7", "PAN", 1, 2000, 41, "Cancelado");
    // Another station's insert right after each of ours: the outbox must still name our rows.
    disparador("CERVEZA", "INSERT INTO Comandas (idMesa, NombreProducto) VALUES ('99', 'INTRUSO');",
               "INSERT INTO Comandas (idMesa, NombreProducto) VALUES ('99', 'INTRUSO');");
    acompanar(2, 900);
    acompanar(2, 901, 2);

    grabar({lineaPedido("104", "JUGO", 1, 4000, 1), lineaPedido("102", "CERVEZA", 2, 9000, 2)});

    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE idMesa = '7' AND Estado = 'Pendiente' AND "
                     "idFactura = 57"),
              2);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE idFactura = 41"), 1);
    const QString jugo = QString::number(idDe("JUGO"));
    const QString cerveza = QString::number(idDe("CERVEZA"));
    EXPECT_EQ(campos(6, "A"), (QStringList{jugo, cerveza}));
    EXPECT_EQ(campos(10, "A", "Campo2"), (QStringList{cerveza, cerveza}));
    EXPECT_EQ(campos(10, "A", "Campo7"), (QStringList{"2", "4"})); // units of the line times the side dish's
    EXPECT_EQ(campos(6, "E", "Campo4"), QStringList{"SOPA"});      // the open line not handed over
    for (const auto& a : acompanamientos)
        EXPECT_EQ(a.fila(), -1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Correcciones"), 0);
}

TEST_P(GrabarCuenta, AFailedSaveWritesNothingAndModeThreeFlagsTheLine)
{
    const int sopa = linea("7", "SOPA", 1, 10000);
    disparador("FALLA", "SELECT RAISE(ABORT, 'falla');", "RAISE EXCEPTION 'falla';");
    acompanar(1, 900);
    const auto contar = [&] {
        return QList<int>{cuenta("SELECT COUNT(*) FROM Comandas"), cuenta("SELECT COUNT(*) FROM COMUNICACIONES"),
                          cuenta("SELECT COUNT(*) FROM Acompanamientos")};
    };
    const QList<int> antes = contar();
    EXPECT_THROW(grabar({lineaPedido("104", "JUGO", 1, 4000, 1), lineaPedido("103", "FALLA", 1, 1, 2)}),
                 DatabaseError);
    EXPECT_EQ(contar(), antes);
    EXPECT_EQ(idDe("SOPA"), sopa);
    EXPECT_EQ(acompanamientos[0].fila(), 1); // not recorded: the next save records it
    // A stored id that is no longer an open line of the account: refused before anything is written.
    EXPECT_THROW(grabar({lineaPedido("101", "SOPA", 1, 10000, 1, sopa + 1000)}), DatabaseError);
    EXPECT_EQ(contar(), antes);
    EXPECT_TRUE(impresora.impresos.isEmpty());

    ModoFuncionamiento = 3;
    grabar({lineaPedido("104", "JUGO", 1, 4000, 1)});
    EXPECT_EQ(valor("SELECT ESTADOSERVER FROM Comandas WHERE NombreProducto = 'JUGO'").toString(), "X");
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Acompanamientos"), 0);
}

TEST_P(GrabarCuenta, ResaveAfterKitchenAndDispatchSendsOnlyWhatChanged)
{
    ImprimirComanda = "Impresora";
    acompanar(3, 900);
    grabar({lineaPedido("101", "SOPA", 1, 10000, 1), lineaPedido("102", "CERVEZA", 1, 4500, 2),
            lineaPedido("103", "PAN", 1, 2000, 3)},
           "7", 4);
    EXPECT_EQ(impresora.lineasImpresas.size(), 3);
    const int sopa = idDe("SOPA"), cerveza = idDe("CERVEZA"), pan = idDe("PAN");
    conn().comando("UPDATE Comandas SET desp = 'S', tdm = 7 WHERE idMesa = '7'");
    conn().comando("DELETE FROM COMUNICACIONES");
    impresora.lineasImpresas.clear();
    Reloj::fijar(QDateTime(FechaSistemaDia, QTime(14, 40, 0)));

    grabar({lineaPedido("101", "SOPA", 1, 10000, 1, sopa), lineaPedido("102", "CERVEZA", 2, 9000, 2, cerveza),
            lineaPedido("104", "JUGO", 1, 4000, 4)});

    Recordset s = conn().Query("SELECT ImprM, desp, tdm, Hora FROM Comandas WHERE IdComanda = ?", {sopa});
    EXPECT_EQ(s.texto("ImprM"), " ");
    EXPECT_EQ(s.texto("desp"), "S");
    EXPECT_EQ(s.numero("tdm"), 7.0);
    EXPECT_EQ(s.texto("Hora"), "14:05:33");
    EXPECT_EQ(idDe("CERVEZA"), cerveza);
    EXPECT_EQ(valor("SELECT desp FROM Comandas WHERE IdComanda = ?", {cerveza}).toString(), "X");
    QStringList impresas = impresora.lineasImpresas;
    impresas.sort();
    EXPECT_EQ(impresas, (QStringList{"CERVEZA", "JUGO"}));
    EXPECT_EQ(dao.getPersonasCuenta("7", 0), 4); // persons 0 keeps the stored persons

    // The removed line leaves with its side dish, both queued for deletion, and the close consumes
    // nothing for it.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE IdComanda = ?", {pan}), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Acompanamientos"), 0);
    EXPECT_EQ(campos(6, "E"), QStringList{QString::number(pan)});
    EXPECT_EQ(campos(10, "E", "Campo2"), QStringList{QString::number(pan)});
    EXPECT_EQ(campos(6, "A").size(), 2); // the changed and the new line; the unchanged one is not sent
    DAO_Acompanamientos().ConsolidarCierre();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM MOVINVHOY"), 0);
}

// The payment panel hands the account back to be saved before it settles it. Handed back as it is
// stored, it is not written: no write transaction, which every station would wait its turn for.
// Any change at all, on a line, in the lines, in the customer or in a side dish, is still written.
TEST_P(GrabarCuenta, AnAccountHandedBackAsStoredIsNotWrittenAgainButEveryChangeIs)
{
    struct Caso {
        const char* nombre;
        std::function<void(QList<clsComandas>& pedido, qint64& tercero)> cambiar;
        const char* lectura; // what the save leaves, read back
        QVariant esperado;
    };
    const Caso casos[] = {
        {"igual", [](QList<clsComandas>&, qint64&) {},
         "SELECT SUM(Cantidad) FROM Comandas WHERE idMesa = '7' AND Estado = 'Pendiente'", -3.0},
        {"nota", [](QList<clsComandas>& p, qint64&) { p[0].setDetalle("sin sal"); },
         "SELECT Detalle FROM Comandas WHERE idMesa = '7' AND NombreProducto = 'SOPA'", "sin sal"},
        {"cantidad", [](QList<clsComandas>& p, qint64&) { p[1].setCantidad(-3); },
         "SELECT SUM(Cantidad) FROM Comandas WHERE idMesa = '7' AND Estado = 'Pendiente'", -4.0},
        {"nueva", [](QList<clsComandas>& p, qint64&) { p << lineaPedido("103", "PAN", 1, 2000, 3); },
         "SELECT COUNT(*) FROM Comandas WHERE idMesa = '7' AND Estado = 'Pendiente'", 3},
        {"quitada", [](QList<clsComandas>& p, qint64&) { p.removeLast(); },
         "SELECT COUNT(*) FROM Comandas WHERE idMesa = '7' AND Estado = 'Pendiente'", 1},
        {"cliente", [](QList<clsComandas>&, qint64& tercero) { tercero = 55; },
         "SELECT MIN(Tercero) FROM Comandas WHERE idMesa = '7' AND Estado = 'Pendiente'", "55"},
        {"mesero", [](QList<clsComandas>& p, qint64&) { p[0].setNick("ana"); },
         "SELECT nick FROM Comandas WHERE idMesa = '7' AND NombreProducto = 'SOPA'", "ana"},
        {"acompañamiento", [this](QList<clsComandas>&, qint64&) { acompanar(1, 900); },
         "SELECT COUNT(*) FROM Acompanamientos", 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        conn().comando("DELETE FROM Comandas WHERE idMesa = '7'");
        conn().comando("DELETE FROM Acompanamientos");
        acompanamientos.clear();
        grabar({lineaPedido("101", "SOPA", 1, 10000, 1), lineaPedido("102", "CERVEZA", 2, 9000, 2)});
        const QList<LineaComanda> cargadas = dao.getLineasPendientes("7");
        QList<clsComandas> pedido{lineaPedido("101", "SOPA", 1, 10000, 1, idDe("SOPA")),
                                  lineaPedido("102", "CERVEZA", 2, 9000, 2, idDe("CERVEZA"))};
        qint64 tercero = 0;
        c.cambiar(pedido, tercero);

        QStringList escrituras;
        escucharSentencias([&](const clsConnAdmin&, const QString& sql, const QVariantList&) {
            if (!sql.startsWith("SELECT"))
                escrituras << sql;
        });
        dao.setCuentaMesa(pedido, "7", acompanamientos, tercero, 0, 0, false, &cargadas);
        escucharSentencias({});

        EXPECT_EQ(escrituras.isEmpty(), std::string(c.nombre) == "igual") << escrituras.join('\n').toStdString();
        const QVariant leido = valor(c.lectura);
        if (c.esperado.typeId() == QMetaType::Double)
            EXPECT_DOUBLE_EQ(leido.toDouble(), c.esperado.toDouble());
        else
            EXPECT_EQ(leido.toString(), c.esperado.toString());
    }
}

TEST_P(GrabarCuenta, KitchenTicketsPrintAtSaveOnlyWhereAsked)
{
    struct Caso {
        const char* mesa;
        const char* modo;
        bool remoto;
        bool imprime;
    };
    for (const Caso& c : {Caso{"12", "Pantalla", false, false}, Caso{"MOSTRADOR 3", "Pantalla", false, true},
                          Caso{"mostrador 3", "Pantalla", false, false}, Caso{"12", "Impresora", false, true},
                          Caso{"MOSTRADOR 3", "Impresora", true, false}}) {
        ImprimirComanda = c.modo;
        const qsizetype antes = impresora.impresos.size();
        grabar({lineaPedido("101", "SOPA", 1, 10000, 1)}, c.mesa, 0, c.remoto);
        EXPECT_EQ(impresora.impresos.size() - antes, c.imprime ? 1 : 0) << c.mesa << " " << c.modo << " " << c.remoto;
    }
    EXPECT_EQ(impresora.impresos,
              (QStringList{"ComandaFactura MOSTRADOR 3|luis|0|0", "ComandaFactura 12|luis|0|0"}));
}

TEST_P(GrabarCuenta, TerminalStationQueuesItsLinesForTheMainStation)
{
    TipoEstacion = "TERMINAL";
    acompanar(1, 900);
    acompanar(2, 905);
    acompanar(1, 901);
    grabar({lineaPedido("101", "SOPA", 2, 20000, 1, 0, "sin sal"), lineaPedido("102", "CERVEZA", 1, 4500, 2)}, "7",
           3);

    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE idMesa = '7'"), 0);
    Recordset rs = conn().Query("SELECT * FROM COMUNICACIONES WHERE Tabla = 23 ORDER BY id");
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.texto("Campo1"), "7");
    EXPECT_EQ(rs.texto("Campo2"), "101");
    EXPECT_EQ(rs.texto("Campo3"), "2");
    EXPECT_EQ(rs.texto("Campo6"), "sin sal");
    EXPECT_EQ(rs.texto("Campo7"), "3");
    EXPECT_EQ(rs.texto("Campo8"), "900");
    EXPECT_EQ(rs.texto("Campo9"), "901");
    EXPECT_EQ(rs.texto("Campo10"), "");
    rs.MoveNext();
    EXPECT_EQ(rs.texto("Campo7"), "");
    EXPECT_EQ(rs.texto("Campo8"), "905");
    EXPECT_TRUE(impresora.impresos.isEmpty());
}

TEST_P(GrabarCuenta, SingleProductRegistrationsSplitTheNote)
{
    const QString nota = QString(35, 'a') + QString(35, 'b') + QString(10, 'c');
    EXPECT_TRUE(dao.RegistrarProducto("5", "101", nota, 2, "3", ""));
    EXPECT_TRUE(dao.RegistrarProductoCompuesto("6", "102", nota, 1, "3", "PEDRO"));
    Recordset p = conn().Query("SELECT * FROM Comandas WHERE idMesa = '5'");
    EXPECT_EQ(p.texto("Detalle"), QString(35, 'a'));
    EXPECT_EQ(p.texto("Detalle1"), QString(35, 'b'));
    EXPECT_EQ(p.texto("Detalle2"), "3");
    EXPECT_EQ(p.numero("Cantidad"), -2.0);
    EXPECT_EQ(p.texto("Mesero"), "ANA CAJERA");
    EXPECT_EQ(p.texto("Negocio"), "COCINA");
    Recordset c = conn().Query("SELECT * FROM Comandas WHERE idMesa = '6'");
    EXPECT_EQ(c.texto("Detalle2"), QString(10, 'c'));
    EXPECT_EQ(c.texto("desp"), "S");
    EXPECT_EQ(c.texto("Mesero"), "PEDRO");
}

// A save is measured against the account as stored, with the lines another station added since the
// screen loaded it: above the ceiling it writes nothing (side dishes and outbox included) and says
// so with the money boxes' text. An account already above it (the ceiling lowered since) can still
// be saved as it is, only not added to.
TEST_P(GrabarCuenta, ASaveMayNotTakeTheStoredAccountAboveTheCeiling)
{
    const QString tope = QString::fromUtf8("El valor supera el máximo permitido (10.000.000.000)");
    const QList<LineaComanda> vacia{LineaComanda()}; // the table as the screen loaded it: empty
    const auto rechazo = [&](const QList<clsComandas>& pedido, const QList<LineaComanda>& cargadas) {
        try {
            dao.setCuentaMesa(pedido, "7", acompanamientos, 0, 0, 0, true, &cargadas);
        } catch (const CuentaSobreTope& e) {
            return e.text();
        }
        return QString();
    };
    const int otra = linea("7", "CERVEZA", 1, 6e9); // another station's
    acompanar(1, 900);
    EXPECT_EQ(rechazo({lineaPedido("101", "SOPA", 1, 4e9 + 1, 1)}, vacia), tope);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE idMesa = '7'"), 1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Acompanamientos"), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
    EXPECT_EQ(acompanamientos.first().fila(), 1);
    EXPECT_EQ(rechazo({lineaPedido("101", "SOPA", 1, 4e9, 1)}, vacia), QString());
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Acompanamientos"), 1);

    conn().comando("UPDATE Comandas SET Valor = 12e9 WHERE IdComanda = ?", {otra});
    const QList<LineaComanda> cargadas = dao.getLineasPendientes("7");
    QList<clsComandas> pedido;
    for (int i = 1; i < cargadas.size(); ++i)
        pedido << lineaPedido(cargadas[i].CodigoTexto, cargadas[i].NombreProducto, -cargadas[i].Cantidad,
                              cargadas[i].Valor, i, cargadas[i].idComanda);
    EXPECT_EQ(rechazo(pedido, cargadas), QString());
    EXPECT_EQ(rechazo(pedido << lineaPedido("104", "JUGO", 1, 1, 9), cargadas), tope);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE idMesa = '7'"), 2);
}

// A new line is stored at the catalogue's price and state when the save is made. The save reads the
// catalogue's change mark once; only when it moved since the line's product was read is the product
// read again: a new price is taken (its tax with it) and told, a blocked or deleted product is left
// out and told, while the rest of the order is saved.
TEST_P(GrabarCuenta, NewLinesAreHeldToTheCatalogueAsItStandsWhenSaved)
{
    struct Caso {
        const char* nombre;
        const char* cambio; // made after the screen read the product
        const char* regimen;
        QStringList guardadas; // table 7's open lines: "NAME value tax"
        QStringList avisos;
        double precio = 5000; // the unit price the screen read
        int tercero = 0;      // the party whose agreement price it read
    };
    const Caso casos[] = {
        {"sin cambio", "", "Simplificado", {"SOPA 10000 0", "JUGO 10000 0"}, {}},
        {"otro producto", "UPDATE PRODUCTOS SET PrecioUnidad = 1 WHERE CodigoAB = '103'", "Simplificado",
         {"SOPA 10000 0", "JUGO 10000 0"}, {}},
        {"precio", "UPDATE PRODUCTOS SET PrecioUnidad = 6000 WHERE CodigoAB = '104'", "Simplificado",
         {"SOPA 10000 0", "JUGO 12000 0"}, {"El precio de JUGO cambió: se grabó a 6.000 la unidad."}},
        {"precio con impuesto", "UPDATE PRODUCTOS SET PrecioUnidad = 5950 WHERE CodigoAB = '104'", "Comun",
         {"SOPA 10000 0", "JUGO 11900 1900"}, {"El precio de JUGO cambió: se grabó a 5.950 la unidad."}},
        {"bloqueado", "UPDATE PRODUCTOS SET Bloquear = 1 WHERE CodigoAB = '104'", "Simplificado",
         {"SOPA 10000 0"}, {"JUGO está bloqueado: no se grabó."}},
        {"borrado", "DELETE FROM PRODUCTOS WHERE CodigoAB = '104'", "Simplificado", {"SOPA 10000 0"},
         {"JUGO ya no está a la venta: no se grabó."}},
        // The customer's agreement price is not the catalogue's: a new catalogue price leaves it.
        {"convenio", "UPDATE PRODUCTOS SET PrecioUnidad = 6000 WHERE CodigoAB = '104'", "Simplificado",
         {"SOPA 10000 0", "JUGO 8000 0"}, {}, 4000, 70},
    };
    conn().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, nombre) VALUES (70, '800', 'CONVENIO SA')");
    conn().comando("INSERT INTO ListaPrecios (Documento, Codigo, Valor) VALUES ('800', '104', 4000)");
    DAO_Productos productos;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        conn().comando("DELETE FROM Comandas WHERE idMesa = '7'");
        conn().comando("DELETE FROM PRODUCTOS WHERE CodigoAB = '104'");
        conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Negocio, PrecioUnidad, ImpX) "
                       "VALUES ('104', 'JUGO', 'COCINA', 5000, 1)");
        Regimen = c.regimen;
        linea("7", "SOPA", 1, 10000);
        const QList<LineaComanda> cargadas = dao.getLineasPendientes("7");
        // As the screen read JUGO (two units) and then the change came.
        CatalogoAlGrabar catalogo;
        catalogo.lecturas.insert(2, {productos.getMarcaCatalogo(), c.precio, c.tercero});
        if (*c.cambio)
            conn().comando(c.cambio);

        QStringList lecturas;
        escucharSentencias([&](const clsConnAdmin&, const QString& sql, const QVariantList&) {
            if (sql.contains("MARCA_CATALOGO") || sql.contains("FROM PRODUCTOS WHERE"))
                lecturas << sql;
        });
        clsComandas jugo = lineaPedido("104", "JUGO", 2, 2 * c.precio, 2);
        jugo.setBImp(2 * c.precio);
        dao.setCuentaMesa({lineaPedido("101", "SOPA", 1, 10000, 1, cargadas[1].idComanda), jugo}, "7",
                          acompanamientos, 0, 0, 0, false, &cargadas, &catalogo);
        escucharSentencias({});

        // The mark is all that is read while it has not moved.
        EXPECT_EQ(lecturas.size(), *c.cambio ? 2 : 1) << lecturas.join('\n').toStdString();
        EXPECT_TRUE(lecturas.value(0).contains("MARCA_CATALOGO"));
        QStringList guardadas;
        for (Recordset rs = conn().Query("SELECT NombreProducto, Valor, ImpVr, BImp FROM Comandas WHERE idMesa = '7' "
                                         "AND Estado = 'Pendiente' ORDER BY IdComanda");
             !rs.Eof(); rs.MoveNext()) {
            guardadas << QStringLiteral("%1 %2 %3")
                             .arg(rs.texto("NombreProducto"))
                             .arg(rs.numero("Valor"))
                             .arg(rs.numero("ImpVr"));
            if (rs.texto("NombreProducto") == "JUGO") {
                EXPECT_DOUBLE_EQ(rs.numero("BImp"), rs.numero("Valor") - rs.numero("ImpVr"));
            }
        }
        EXPECT_EQ(guardadas, c.guardadas);
        EXPECT_EQ(catalogo.avisos, c.avisos);
    }
}

INSTANCIAR_POR_MOTOR(GrabarCuenta);

} // namespace
