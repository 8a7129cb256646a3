/*
 * Checks how rows of the settings table become global variables: a test writes rows, runs both
 * loaders through cargar() and compares the globals with the expected values. Tables of cases go
 * over the defaults, the flags, the numbers and the happy hours, and a case that changes the rows
 * or the business date loads again before it compares. The globals are shared by the whole
 * process, so a value left by one case would be seen by the next unless the load puts the default
 * back. A failed load and the effect of the regime on the products are checked apart.
 */
#include "foundation/db/DatabaseError.h"
#include "settings/PruebaConfiguracion.h"
#include "support/MessageRecorder.h"

#include <functional>

namespace
{

class CargaVariables : public PruebaConfiguracion
{
protected:
    // Runs the two loaders in a fixed order, so a test can check a variable without knowing which
    // of them fills it.
    void cargar()
    {
        dao.VariablesEntorno();
        dao.VariablesEntorno2();
    }
};

// A variable read as text, so that one table can hold variables of every type.
struct Esperado {
    const char* variable;
    // Reads the global at the moment of the call, so the value compared is the one left by the
    // load.
    std::function<QString()> valor;
    QString esperado;
};

QString si(bool b)
{
    return b ? "true" : "false";
}

TEST_P(CargaVariables, EmptyTableGivesEveryDefault)
{
    fechaControl(QDate(2026, 12, 11));
    Regimen = "Comun"; // the loader must not keep it: an empty table has no regime
    cargar();

    // The defaults are not just blanks and zeros. The price names are six entries, the last one
    // empty, hence the closing bar in the joined text. The payment methods hold one entry with an
    // empty description, printed as "1 []". The date comes from the control row set above, in both
    // its text and its QDate form.
    const Esperado casos[] = {
        {"ModoFuncionamiento", [] { return QString::number(ModoFuncionamiento); }, "0"},
        {"NombreEstablecimiento", [] { return NombreEstablecimiento; }, ""},
        {"Regimen", [] { return Regimen; }, ""},
        {"ClaveCliente", [] { return ClaveCliente; }, ""},
        {"TerminalCliente", [] { return si(TerminalCliente); }, "false"},
        {"FechaSistema", [] { return FechaSistema; }, "2026-12-11"},
        {"FechaSistemaDia", [] { return FechaSistemaDia.toString(Qt::ISODate); }, "2026-12-11"},
        {"NombresPrecios", [] { return NombresPrecios.join('|'); },
         "Precio Base|Precio 1|Precio 2|Precio 3|Precio 4|"},
        {"PreguntarCopiaFactura", [] { return si(PreguntarCopiaFactura); }, "false"},
        {"NumeroCopiasFacturas", [] { return QString::number(NumeroCopiasFacturas); }, "1"},
        {"NumeroDeComandas", [] { return QString::number(NumeroDeComandas); }, "0"},
        {"DatoFacturaClienteNombre", [] { return si(DatoFacturaClienteNombre); }, "false"},
        {"AgruparProductosCuenta", [] { return si(AgruparProductosCuenta); }, "false"},
        {"TamanoFactura", [] { return TamanoFactura; }, ""},
        {"NombreFacturaNoCerrada", [] { return NombreFacturaNoCerrada; }, "Pre Boleto Fiscal"},
        {"NombreFacturaCerrada", [] { return NombreFacturaCerrada; }, "Boleto Fiscal"},
        {"TituloVendedor", [] { return TituloVendedor; }, "Mesero"},
        {"PieFactura", [] { return PieFactura; }, ""},
        {"NumeracionCuentasAbiertas", [] { return si(NumeracionCuentasAbiertas); }, "true"},
        {"Servicio", [] { return QString::number(Servicio); }, "0"},
        {"Propina", [] { return si(Propina); }, "false"},
        {"RedondearValores", [] { return si(RedondearValores); }, "true"},
        {"FacturacionDecimales", [] { return si(FacturacionDecimales); }, "false"},
        {"NumeroPersonasComanda", [] { return si(NumeroPersonasComanda); }, "true"},
        {"ComandaTablet", [] { return si(ComandaTablet); }, "false"},
        {"ImprimirConsolidadoCierreMedios", [] { return si(ImprimirConsolidadoCierreMedios); }, "false"},
        {"ActualizarSaldoEntrega", [] { return si(ActualizarSaldoEntrega); }, "false"},
        {"Descuento", [] { return si(Descuento); }, "false"},
        {"ValorDescuento", [] { return QString::number(ValorDescuento); }, "0"},
        {"HoraFelizDescuento", [] { return QString::number(HoraFelizDescuento); }, "0"},
        {"HoraFelizDesde", [] { return HoraFelizDesde; }, "00:00:00"},
        {"HoraFelizHasta", [] { return HoraFelizHasta; }, "00:00:00"},
        {"DigitosSubCategoriaInv", [] { return QString::number(DigitosSubCategoriaInv); }, "1"},
        {"DigitosCodigoInv", [] { return QString::number(DigitosCodigoInv); }, "4"},
        {"LongitudPrefijoInventario", [] { return QString::number(LongitudPrefijoInventario); }, "4"},
        {"ValorDomicilio", [] { return QString::number(ValorDomicilio); }, "3000"},
        {"ConceptoDomicilio", [] { return ConceptoDomicilio; }, "Domicilio"},
        {"CupoCrediticioClientes", [] { return si(CupoCrediticioClientes); }, "false"},
        {"MediosPago",
         [] { return QString("%1 [%2]").arg(MediosPago.size()).arg(MediosPago.value(0).Descripcion); },
         "1 []"},
        {"ImpresorasArea", [] { return QString::number(ImpresorasArea.size()); }, "0"},
    };
    for (const Esperado& c : casos)
        EXPECT_EQ(c.valor(), c.esperado) << c.variable;

    // The invoice titles follow the regime when no title is stored.
    fila("Regimen", "Comun");
    // The second load has to replace the titles given by the first one, "Boleto Fiscal" and "Pre
    // Boleto Fiscal", although neither title has a row.
    cargar();
    EXPECT_EQ(NombreFacturaCerrada, "Factura");
    EXPECT_EQ(NombreFacturaNoCerrada, "Pre Factura");
}

// The stored text is compared exactly, and the accepted text depends on the key: Propina needs
// "Aplica" and rejects "1" and "aplica", while Facturacion Decimales needs "1" and rejects
// "Aplica" and " 1". Redondear Valores works the other way round: it starts on and goes off with
// "0", so "No", an empty text or a missing row leave it on.
TEST_P(CargaVariables, FlagsTurnOnOnlyForTheirOwnText)
{
    struct Caso {
        QString clave;
        QString guardado; // a null text: no row
        // Points at the global itself, so one loop can read a different flag for each case after
        // its load.
        bool* variable;
        bool esperado;
    };
    const Caso casos[] = {
        {"Propina", "1", &Propina, false},
        {"Propina", "Aplica", &Propina, true},
        {"Propina", "aplica", &Propina, false},
        {"Facturacion Decimales", "Aplica", &FacturacionDecimales, false},
        {"Facturacion Decimales", "1", &FacturacionDecimales, true},
        {"Facturacion Decimales", " 1", &FacturacionDecimales, false},
        {"Redondear Valores", "0", &RedondearValores, false},
        {"Redondear Valores", "No", &RedondearValores, true},
        {"Redondear Valores", "", &RedondearValores, true},
        {"Redondear Valores", QString(), &RedondearValores, true},
        {"Terminal Cliente", "1", &TerminalCliente, true},
        {"Terminal Cliente", "0", &TerminalCliente, false},
        {"Terminal Cliente", "True", &TerminalCliente, false},
        {"Terminal Cliente", QString(), &TerminalCliente, false},
        {"Servidor Uno Muchos", "1", &ServidorUnoMuchos, true},
        {"Actualizar Saldo Entrega", "1", &ActualizarSaldoEntrega, false},
        {"Actualizar Saldo Entrega", "Aplica", &ActualizarSaldoEntrega, true},
        {"Dato Factura Empleado Cedula", "Aplica", &DatoFacturaEmpleadoCedula, true},
        {"Numeracion Cuentas Abiertas", "0", &NumeracionCuentasAbiertas, false},
        {"Numero Personas Comanda", "0", &NumeroPersonasComanda, false},
        {"Comanda Tablet", "1", &ComandaTablet, true},
        {"Imprimir Venta Acompanamientos", "1", &ImprimirVentaAcompanamientos, true},
        {"Opcion Propina 5% y 10%", "1", &OpcionPropina5y10, true},
        {"Email Entrega de Caja", "1", &EmailEntregaCaja, true},
    };
    for (const Caso& c : casos) {
        // Starting from an empty table keeps the row of the previous case out. The order of the
        // cases also matters: Propina is true after "Aplica", so the false expected next for
        // "aplica" proves that the load turns a flag off again.
        conn().comando("DELETE FROM XX0100");
        // An empty text is not null in Qt: "" stores a row with an empty description, while
        // QString() stores no row at all.
        if (!c.guardado.isNull())
            fila(c.clave, c.guardado);
        cargar();
        EXPECT_EQ(*c.variable, c.esperado)
            << c.clave.toStdString() << " = \"" << c.guardado.toStdString() << '"';
    }
}

// A text that is not a number gives the default of its own variable, which need not be zero:
// "gratis" leaves the delivery value at 3000 and "x" leaves one invoice copy. Blanks around a
// number are ignored, the comma marks the decimals and the dot groups thousands, so "2.500,5" is
// 2500.5.
TEST_P(CargaVariables, NumbersFallBackToTheirDefaults)
{
    struct Caso {
        QString clave;
        QString guardado;
        // Returns double for whole-number variables too, so that one table and one comparison
        // serve both kinds.
        std::function<double()> variable;
        double esperado;
    };
    // Whole-number settings round a half to the even neighbour: "2,5" gives 2 and "3,5" gives 4.
    // The last two cases check a derived length that is 4 by default: the subcategory digits go
    // from 1 to 3 and add two, which gives 6, and two group digits give 5.
    const Caso casos[] = {
        {"Modo Funcionamiento", "4", [] { return ModoFuncionamiento; }, 4},
        {"Modo Funcionamiento", "cuatro", [] { return ModoFuncionamiento; }, 0},
        {"Modo Funcionamiento", "2,5", [] { return ModoFuncionamiento; }, 2},
        {"Modo Funcionamiento", "3,5", [] { return ModoFuncionamiento; }, 4},
        {"Numero De Comandas", "2", [] { return NumeroDeComandas; }, 2},
        {"Numero De Comandas", "", [] { return NumeroDeComandas; }, 0},
        {"Numero De Comandas", "dos", [] { return NumeroDeComandas; }, 0},
        {"Numero Copias Facturas", "x", [] { return NumeroCopiasFacturas; }, 1},
        {"Servicio", " 10 ", [] { return Servicio; }, 10},
        {"Valor Domicilio", "2500", [] { return ValorDomicilio; }, 2500},
        {"Valor Domicilio", "2.500,5", [] { return ValorDomicilio; }, 2500.5},
        {"Valor Domicilio", "gratis", [] { return ValorDomicilio; }, 3000},
        {"Valor Descuento", "12,5", [] { return ValorDescuento; }, 12.5},
        {"Valor Descuento", "mucho", [] { return ValorDescuento; }, 0},
        {"Digitos Codigo Inv", "6", [] { return DigitosCodigoInv; }, 6},
        {"Digitos Grupo Inv", "2", [] { return LongitudPrefijoInventario; }, 5},
        {"Digitos SubCategoria Inv", "3", [] { return LongitudPrefijoInventario; }, 6},
    };
    for (const Caso& c : casos) {
        conn().comando("DELETE FROM XX0100");
        fila(c.clave, c.guardado);
        cargar();
        EXPECT_DOUBLE_EQ(c.variable(), c.esperado)
            << c.clave.toStdString() << " = \"" << c.guardado.toStdString() << '"';
    }
}

// The number in the key is one more than Qt's dayOfWeek(): Friday is 5 in Qt and 6 here, Monday is
// 1 and 2. A weekday row holds the hours as "from**to" and the percent apart, and it wins over the
// general range, whose percent has a key of its own.
TEST_P(CargaVariables, HappyHourOfTheBusinessWeekday)
{
    dao.setVariable("Hora Feliz Dia 6", "17**19", "20");
    dao.setVariable("Hora Feliz Dia 2", "7**9", "10,5");
    dao.setVariable("Hora Feliz Rango", "18:00:00**20:00:00");
    dao.setVariable("Hora Feliz Descuento", "15");
    struct Caso {
        QDate dia;
        QString desde, hasta;
        double descuento;
    };
    const Caso casos[] = {
        {QDate(2026, 12, 11), "17:00:00", "19:00:00", 20},  // Friday: its own row
        {QDate(2026, 12, 7), "07:00:00", "09:00:00", 10.5}, // Monday: its own row, hours as times of day
        {QDate(2026, 12, 12), "18:00:00", "20:00:00", 15},  // Saturday: no row, the general range
    };
    for (const Caso& c : casos) {
        // The weekday is taken from the business date of the control row, so moving that date is
        // enough to choose another happy hour on the next load.
        fechaControl(c.dia);
        cargar();
        EXPECT_EQ(HoraFelizDesde, c.desde) << c.dia.toString().toStdString();
        EXPECT_EQ(HoraFelizHasta, c.hasta) << c.dia.toString().toStdString();
        EXPECT_DOUBLE_EQ(HoraFelizDescuento, c.descuento) << c.dia.toString().toStdString();
    }

    // A weekday row left without a percent (an ordinary update leaves a blank) does not count.
    dao.setVariable("Hora Feliz Dia 6", "17**19");
    fechaControl(QDate(2026, 12, 11));
    cargar();
    // Hours and percent fall back together: the 17 to 19 of the incomplete row is dropped as well,
    // not combined with the general 15 percent.
    EXPECT_EQ(HoraFelizDesde, "18:00:00");
    EXPECT_DOUBLE_EQ(HoraFelizDescuento, 15);
}

// The same business date is kept as ISO text and as a QDate, and both must move together.
// RefrescarFechaSistema() updates them without a full load and returns the date as day/month/year,
// so 6 March 2026 comes back as "06/03/2026".
TEST_P(CargaVariables, BusinessDateFromTheControlRowOrTheClockWithAWarning)
{
    fechaControl(QDate(2026, 3, 5));
    cargar();
    EXPECT_EQ(FechaSistema, "2026-03-05");
    EXPECT_EQ(FechaSistemaDia, QDate(2026, 3, 5));

    fechaControl(QDate(2026, 3, 6));
    EXPECT_EQ(dao.RefrescarFechaSistema(), "06/03/2026");
    EXPECT_EQ(FechaSistema, "2026-03-06");
    EXPECT_EQ(FechaSistemaDia, QDate(2026, 3, 6));

    // Without a control row the station's date stands in (a Friday here, so its happy hour applies).
    conn().comando("DELETE FROM Comandas");
    fila("Nombre Establecimiento", "La Fonda");
    dao.setVariable("Hora Feliz Dia 6", "17**19", "20");
    // With the control row gone, a refresh keeps the date it had. The station's clock is used by
    // the full load further down, not here.
    EXPECT_EQ(dao.RefrescarFechaSistema(), "06/03/2026");
    Reloj::fijar(QDateTime(QDate(2026, 12, 11), QTime(18, 0)));
    // Created just before the load, so the count below covers the messages of that load alone.
    MessageRecorder mensajes;
    cargar();
    EXPECT_EQ(FechaSistema, "2026-12-11");
    EXPECT_EQ(HoraFelizDesde, "17:00:00");
    // Both loaders run, yet the user must be warned once and not twice. The title is the
    // establishment name stored above, so the name has to be known by the time the warning is
    // shown.
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].tipo, "advertencia");
    EXPECT_EQ(mensajes.mensajes[0].titulo, "La Fonda");
    EXPECT_TRUE(mensajes.mensajes[0].texto.contains("registro de control"))
        << mensajes.mensajes[0].texto.toStdString();
}

TEST_P(CargaVariables, TextsLongValuesAndPathsSpillingIntoTheSecondColumn)
{
    // The path is cut at 50 characters, in the middle of "otra/": the first column ends in "otr"
    // and the second one holds "a/soporte.bin". The load must join them with nothing in between,
    // or the path would break at that point.
    const QString ruta = "/opt/soporte remoto/una carpeta bastante larga/otra/";
    fila("Direccion TeamViewer", ruta.left(50), ruta.mid(50) + "soporte.bin");
    dao.setVariable("Direccion Wamp", "/opt/servidor/web");
    // A key written in capitals must still fill its variable.
    dao.setVariable("NOMBRE ESTABLECIMIENTO", "La Fonda de Ñaño");
    dao.setVariable("Tamaño de Factura", "media carta");
    dao.setVariable("Nombre factura cerrada", "Factura Electrónica");
    // The text is 23 characters repeated five times, 115 in all, and it ends in a blank. The
    // comparison below includes that blank, so a load that trimmed the end would fail.
    dao.setLongVariable("Pie de Factura", QString("Gracias por su visita. ").repeated(5));
    cargar();
    EXPECT_EQ(DireccionTeamViewer, ruta + "soporte.bin");
    EXPECT_EQ(DireccionWamp, "/opt/servidor/web");
    EXPECT_EQ(NombreEstablecimiento, "La Fonda de Ñaño");
    EXPECT_EQ(TamanoFactura, "media carta");
    EXPECT_EQ(NombreFacturaCerrada, "Factura Electrónica");
    EXPECT_EQ(PieFactura, QString("Gracias por su visita. ").repeated(5));
}

// With the table renamed, each loader throws a DatabaseError. The name must still be "La Fonda"
// and not its empty default, so a loader may not reset the variables before its read has
// succeeded.
TEST_P(CargaVariables, FailedLoadLeavesTheVariablesAsTheyWere)
{
    fila("Nombre Establecimiento", "La Fonda");
    cargar();
    conn().comando("ALTER TABLE XX0100 RENAME TO XX0100_fuera");
    EXPECT_THROW(dao.VariablesEntorno(), DatabaseError);
    EXPECT_THROW(dao.VariablesEntorno2(), DatabaseError);
    EXPECT_EQ(NombreEstablecimiento, "La Fonda");
    EXPECT_TRUE(RedondearValores);
}

// The products start with ImpX at 3 and an empty Actualiza, neither of which is an expected
// result, so the first count of 2 proves that both columns were written on both products.
TEST_P(CargaVariables, RegimeChangeSetsTheTaxOfEveryProduct)
{
    for (const char* codigo : {"1", "2"})
        conn().comando(
            "INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, ImpX, Actualiza) VALUES (?, 'P', 3, '')",
            {codigo});
    // The regime is compared exactly: "Comun" sets the tax to 1, while "comun" sets 0 just as
    // "Simplificado" does. Repeating "Comun" after "comun" checks the way back from 0 to 1.
    const std::pair<QString, int> casos[] = {{"Comun", 1}, {"comun", 0}, {"Comun", 1}, {"Simplificado", 0}};
    for (const auto& [regimen, impuesto] : casos) {
        dao.CambiarRegimen(regimen);
        Recordset rs =
            conn().Query("SELECT COUNT(*) FROM PRODUCTOS WHERE ImpX = ? AND Actualiza = 'X'", {impuesto});
        EXPECT_EQ(rs.Fields(0).toInt(), 2) << regimen.toStdString();
    }
}

// The TEST_P cases above need this line to run; it instantiates the suite for the database
// engines.
INSTANCIAR_POR_MOTOR(CargaVariables);

} // namespace
