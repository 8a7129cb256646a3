#include "PruebaFacturas.h"

#include "catalogue/DAO_Productos.h"
#include "invoices/ConsultaFacturas.h"
#include "invoices/ReversionFactura.h"
#include "ordering/ComandosCuenta.h"
#include "ordering/DialogosPedidoFalsos.h"
#include "ordering/PedidoModelo.h"
#include "orders/DAO_Comandas.h"
#include "printing/imprimir.h"
#include "support/FallaInsercion.h"

#include <QRegularExpression>

namespace
{

// Makes every update of the table fail, as a lost connection would half-way through the reversal.
void provocarFallaActualizacion(clsConnAdmin& conn, const QString& tabla)
{
    if (conn.motor() == MotorBD::SQLite) {
        conn.comando(QStringLiteral("CREATE TRIGGER falla BEFORE UPDATE ON %1 BEGIN SELECT RAISE(ABORT, "
                                    "'disco lleno'); END")
                         .arg(tabla));
        return;
    }
    conn.comando(QStringLiteral("CREATE FUNCTION falla() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                                "RAISE EXCEPTION 'disco lleno'; END $$"));
    conn.comando(
        QStringLiteral("CREATE TRIGGER falla BEFORE UPDATE ON %1 FOR EACH ROW EXECUTE FUNCTION falla()")
            .arg(tabla));
}

// Invoice 110 of table 12, paid in cash, whose settlement posted a discount, applied reservation 7's
// deposit and wrote customer 40's credit-sale entry. Its sale rows, in order: 119 and 1.000 of a
// product taxed at 19 %, 5 of a product taxed at 100 % (named with a quote), 50 of a product gone
// from the catalogue (which the invoice no longer shows), 70 of a product whose tax code has no tax
// row. Then 500 received in cash and 594 by card (the amount due less the discount), a tip row already
// neutralised, and a bill-print row by another waiter.
class ReversionFacturaTest : public PruebaFacturas
{
protected:
    void SetUp() override
    {
        PruebaFacturas::SetUp();
        conn().comando("UPDATE XX0100 SET DESCRIPCION = 'Licor 100', VR = '100' WHERE NOMBRE = 'Impuesto5'");
        conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, ImpX) VALUES "
                       "('J1', 'Jugo Mora', 1), ('V1', 'Vino D''Oro', 5), ('S1', 'Sin Tarifa', 9)");
        conn().comando(
            "INSERT INTO TERCEROS (idTercero, nombre, IdDocumento) VALUES (40, 'Luisa Rey', '52100')");
        mesa("12");
        numeracion(101, 111);
        egreso("87", "Descuentos en Ventas", "Descuentos en Ventas", 1, 100, 0, "Efectivo", "Fact N° 110",
               "0", "417501001", "19:00:00", "110");
        conn().comando("INSERT INTO RESERVAS (IdCodigo, Fecha, Nombre, Abono, Estado, IdTercero) "
                       "VALUES (7, ?, 'Luisa Rey', 300, 'Cumplida', 55)",
                       {dia()});
        egreso("88", "Pago Proveedores", "Pago Proveedores", 1, -300, 0, "Efectivo", "110", "55", "",
               "19:00:00", "7");
        conn().comando("UPDATE COMANCYG SET Mesero = 'Reserva 55' WHERE IdFactura = '7'");
        conn().comando(
            "INSERT INTO CXPG (IdEmpleado, Nombre, Valor, Fecha, Estado, Concepto, IdFactura, FechaPago, "
            "Especie) VALUES (55, 'Luisa Rey', 300, ?, 'Cancelado', 'Abono Reserva 7', '7', ?, "
            "'Efectivo')",
            {dia(), dia()});
        conn().comando("INSERT INTO CXPG (IdEmpleado, Nombre, Valor, Fecha, Estado, Concepto, IdFactura) "
                       "VALUES (40, 'Luisa Rey', 1244, ?, 'Pendiente', 'Consumo Factura N° 110', '110')",
                       {dia()});
    }

    // The invoice's rows on an account id.
    void mesa(const QString& idMesa)
    {
        conn().comando("DELETE FROM Comandas WHERE idFactura = 110");
        const struct {
            const char* codigo;
            const char* nombre;
            double valor;
        } ventas[] = {{"J1", "Jugo Mora", 119},
                      {"J1", "Jugo Mora", 1000},
                      {"V1", "Vino D'Oro", 5},
                      {"X9", "Producto Viejo", 50},
                      {"S1", "Sin Tarifa", 70}};
        for (const auto& v : ventas)
            linea(idMesa, v.codigo, v.nombre, -1, v.valor, 1, 1, "Bar", "18:00:00", 110, "Efectivo");
        conn().comando("UPDATE Comandas SET ok = '2', Tercero = '40' WHERE idFactura = 110");
        recibido(idMesa, "Valor recibido ventas", 500, "Efectivo", "18:40:00", 110);
        recibido(idMesa, "Valor recibido ventas", 594, "Tarjeta", "18:40:00", 110);
        recibido(idMesa, "Valor recibido propinas..300", 0, "Efectivo", "18:40:00", 110);
        conn().comando(
            "INSERT INTO Comandas (idMesa, NombreProducto, Concepto, Estado, Fecha, Hora, Mesero, "
            "idFactura) VALUES (?, 'Impresion Cuenta', 'Impresion', 'Cancelado', ?, '18:45:00', 'Luis', "
            "110)",
            {idMesa, dia()});
    }

    // Shows invoice 110 and presses "Reversar Pago" with the answers given.
    void reversar(bool confirmar, const QString& justificacion = QString())
    {
        QString numero = QStringLiteral("110");
        modelo.buscar(numero);
        preguntas.clear();
        modelo.pedirTexto = [this, justificacion](const QString& mensaje, const QString& titulo) {
            preguntas << mensaje + QStringLiteral(" | ") + titulo;
            return justificacion;
        };
        mensajes.respuestas = {confirmar};
        modelo.ReversarPago();
    }

    // Every row of the tables a reversal touches, to tell that nothing changed.
    QList<QList<QVariantList>> todo()
    {
        QList<QList<QVariantList>> r;
        for (const char* t : {"Comandas", "Correcciones", "COMUNICACIONES", "COMANCYG", "CXPG", "RESERVAS"})
            r << conn()
                     .Query(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QString::fromLatin1(t)))
                     .filas();
        return r;
    }
    QList<QVariantList> filas(const QString& sql) { return conn().Query(sql).filas(); }

    ConsultaFacturas modelo;
    QStringList preguntas;
};

TEST_P(ReversionFacturaTest, ACashInvoiceGoesBackToAPendingAccountWithItsTrail)
{
    modelo.Abrir();
    reversar(true);
    EXPECT_TRUE(preguntas.isEmpty()); // no justification asked with both settings off
    EXPECT_EQ(mensajes.mensajes.first().texto, "Seguro de Reversar este Pago? ");
    EXPECT_EQ(mensajes.mensajes.first().titulo, "    Reversar una Factura Cancelada   ");

    EXPECT_EQ(filas("SELECT NombreProducto, Estado, Especie, ok, BImp, ImpVr, ImpX FROM Comandas "
                    "WHERE idFactura = 110 AND Concepto = 'Ventas' ORDER BY IdComanda"),
              QList<QVariantList>({{"Jugo Mora", "Pendiente", "", "0", 100.0, 19.0, "IVA 19"},
                                   // unrounded, as a saved line: the rate's tax is rounded once, summed
                                   {"Jugo Mora", "Pendiente", "", "0", 840.3361, 159.6639, "IVA 19"},
                                   {"Vino D'Oro", "Pendiente", "", "0", 2.5, 2.5, "Licor 100"},
                                   {"Producto Viejo", "Pendiente", "", "0", 0.0, 0.0, "0"},
                                   {"Sin Tarifa", "Pendiente", "", "0", 70.0, 0.0, "0"}}));
    // An empty text, not a null: the pending-account queries compare Especie with ''.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM Comandas WHERE idFactura = 110 AND Concepto = 'Ventas' "
                    "AND Especie = ''"),
              QList<QVariantList>({{5}}));
    EXPECT_EQ(filas("SELECT NombreProducto, Valor, Estado FROM Comandas WHERE idFactura = 110 "
                    "AND Concepto <> 'Ventas' ORDER BY IdComanda"),
              QList<QVariantList>({{"Valor recibido ventas..500", 0.0, "Cancelado"},
                                   {"Valor recibido ventas..594", 0.0, "Cancelado"},
                                   {"Valor recibido propinas..300", 0.0, "Cancelado"},
                                   {"Impresion Cuenta", 0.0, "Cancelado"}}));

    // One audit copy per sale row and per payment that carried money, as the rows were.
    EXPECT_EQ(
        filas("SELECT NombreProducto, Valor, Cantidad, Concepto, idMesa, Fecha, Hora, mesero, idFactura, "
              "horacorrec, responsable FROM Correcciones WHERE Estado = 'Factura Anulada' ORDER BY Valor"),
        QList<QVariantList>({
            {"Valor recibido ventas", -594.0, 1.0, "Caja Recibido", "12", dia(), "18:40:00", "Ana", 110,
             "22:00:00", "SARA SUPERVISORA"},
            {"Valor recibido ventas", -500.0, 1.0, "Caja Recibido", "12", dia(), "18:40:00", "Ana", 110,
             "22:00:00", "SARA SUPERVISORA"},
            {"Vino D'Oro", 5.0, -1.0, "Ventas", "12", dia(), "18:00:00", "Ana", 110, "22:00:00",
             "SARA SUPERVISORA"},
            {"Producto Viejo", 50.0, -1.0, "Ventas", "12", dia(), "18:00:00", "Ana", 110, "22:00:00",
             "SARA SUPERVISORA"},
            {"Sin Tarifa", 70.0, -1.0, "Ventas", "12", dia(), "18:00:00", "Ana", 110, "22:00:00",
             "SARA SUPERVISORA"},
            {"Jugo Mora", 119.0, -1.0, "Ventas", "12", dia(), "18:00:00", "Ana", 110, "22:00:00",
             "SARA SUPERVISORA"},
            {"Jugo Mora", 1000.0, -1.0, "Ventas", "12", dia(), "18:00:00", "Ana", 110, "22:00:00",
             "SARA SUPERVISORA"},
        }));
    EXPECT_EQ(contar("Correcciones", "Estado <> 'Factura Anulada'"), 0);
    // Every row of the invoice queued for the central server as it now is.
    EXPECT_EQ(contar("COMUNICACIONES", "Tabla = 6 AND Funcion = 'A' AND Destino = '000000000000000'"), 9);
    EXPECT_EQ(contar("COMUNICACIONES", "Tabla = 6 AND Campo4 = 'Valor recibido ventas..500'"), 1);
    EXPECT_EQ(contar("COMUNICACIONES", "Servicio = 4"), 0);

    // The discount, the reservation deposit and the credit sale are undone.
    EXPECT_EQ(contar("COMANCYG", "NombreProducto = 'Descuentos en Ventas' AND IdFactura = '110'"), 0);
    EXPECT_EQ(conn().Query("SELECT Estado FROM RESERVAS WHERE IdCodigo = 7").texto("Estado"), "Pendiente");
    EXPECT_EQ(contar("CXPG", "Concepto = 'Consumo Factura N° 110'"), 0);

    // The invoice printed again as voided, and the one before it shown.
    const auto rollos = impresos();
    ASSERT_EQ(rollos.size(), 1);
    const QString rollo = rollos[0].join("\n");
    EXPECT_TRUE(rollo.contains("FACTURA ANULADA")) << rollo.toStdString();
    EXPECT_TRUE(rollo.contains("HORA ANULACIÓN22:00:00")) << rollo.toStdString();
    EXPECT_EQ(modelo.facturaActual(), 109);

    // The reversed invoice is an open account again.
    QString numero = QStringLiteral("110");
    modelo.buscar(numero);
    EXPECT_EQ(modelo.vista().aviso, "Cuenta Abierta");
}

TEST_P(ReversionFacturaTest, ATableReopenedElsewhereIsRefusedButACounterAccountIsNot)
{
    modelo.Abrir();
    // Another station opens table 12 again after the screen was opened.
    auto otra = bd().otraConexion();
    otra->comando("INSERT INTO Comandas (idMesa, NombreProducto, Valor, Estado, Concepto, Fecha) "
                  "VALUES ('12', 'Limonada', 8100, 'Pendiente', 'Ventas', ?)",
                  {dia()});
    const auto antes = todo();
    reversar(true);
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].tipo, "advertencia");
    EXPECT_EQ(mensajes.mensajes[0].texto, "Existe una mesa activa 12  Tenga Cuidado !");
    EXPECT_EQ(mensajes.mensajes[0].titulo, "Brivanta Demo");
    EXPECT_EQ(todo(), antes);
    EXPECT_TRUE(impresos().isEmpty());
    EXPECT_EQ(modelo.facturaActual(), 110);

    // The same invoice on counter account 1005, with 1005 open again: it goes through.
    otra->comando("UPDATE Comandas SET idMesa = '1005' WHERE idMesa = '12'");
    reversar(true);
    EXPECT_EQ(contar("Correcciones", "Estado = 'Factura Anulada'"), 7);
    EXPECT_EQ(modelo.facturaActual(), 109);
}

TEST_P(ReversionFacturaTest, TheJustificationIsAskedWhateverTheAnswerAndMustBeWritten)
{
    JustificacionReversiones = true;
    modelo.Abrir();
    const auto antes = todo();
    reversar(false, "   ");
    EXPECT_EQ(preguntas, QStringList({"Razon para reversar la cuenta | Brivanta Demo"}));
    EXPECT_EQ(mensajes.mensajes.last().texto, "Debe escribir una justificacion para reversar la factura");
    EXPECT_EQ(mensajes.mensajes.last().botones, BotonesMensaje::Aceptar);
    EXPECT_EQ(todo(), antes);

    // "No" with a reason written: only the display is refreshed.
    reversar(false, "Cobro duplicado");
    EXPECT_EQ(preguntas.size(), 1);
    EXPECT_EQ(todo(), antes);
    EXPECT_EQ(modelo.facturaActual(), 110);

    reversar(true, "Cobro duplicado");
    const Recordset j =
        conn().Query("SELECT * FROM Correcciones WHERE Estado = 'Justificacion - Factura Anulada'");
    ASSERT_EQ(j.RecordCount(), 1);
    EXPECT_EQ(j.texto("NombreProducto"), "Cobro duplicado");
    EXPECT_EQ(j.numero("Valor"), 1244);
    EXPECT_EQ(j.numero("Cantidad"), 0);
    EXPECT_EQ(j.texto("Concepto"), "Justificacion");
    EXPECT_EQ(j.numero("IdProducto"), 0);
    EXPECT_EQ(j.texto("idMesa"), "12");
    EXPECT_EQ(j.numero("idFactura"), 110);
    EXPECT_EQ(j.texto("Hora"), "22:00:00");
    // The e-mail carries the invoice's last row: the bill print, by Luis.
    const Recordset correo = conn().Query("SELECT * FROM COMUNICACIONES WHERE Servicio = 4");
    ASSERT_EQ(correo.RecordCount(), 1);
    EXPECT_EQ(correo.numero("Tabla"), 6);
    EXPECT_EQ(correo.texto("Destino"), "000000000000000");
    QStringList campos;
    for (int i = 1; i <= 10; ++i)
        campos << correo.texto(QStringLiteral("Campo%1").arg(i));
    EXPECT_EQ(campos, QStringList({"Factura Anulada", "12", "Cobro duplicado", "0", "1244", "22:00:00",
                                   "Luis", "110", "SARA SUPERVISORA", "Justificacion - Factura Anulada"}));
    EXPECT_EQ(j.texto("mesero"), "Luis");
    const auto rollos = impresos();
    ASSERT_EQ(rollos.size(), 1);
    EXPECT_TRUE(rollos[0].join("\n").contains("COBRO DUPLICADO")) << rollos[0].join("\n").toStdString();
}

TEST_P(ReversionFacturaTest, RetailModeDeletesTheSaleRowsAndQueuesThemAsDeleted)
{
    ModoFuncionamiento = 4;
    EmailReversionFacturas = true;
    modelo.Abrir();
    reversar(true, "Devolucion");
    EXPECT_EQ(contar("Comandas", "idFactura = 110 AND Concepto = 'Ventas'"), 0);
    EXPECT_EQ(filas("SELECT NombreProducto, Valor FROM Comandas WHERE idFactura = 110 ORDER BY IdComanda"),
              QList<QVariantList>({{"Valor recibido ventas..500", 0.0},
                                   {"Valor recibido ventas..594", 0.0},
                                   {"Valor recibido propinas..300", 0.0},
                                   {"Impresion Cuenta", 0.0}}));
    EXPECT_EQ(contar("Correcciones", "Concepto = 'Comanda Borrada' AND idFactura = 110"), 5);
    EXPECT_EQ(contar("Correcciones", "Estado = 'Factura Anulada'"), 2);
    EXPECT_EQ(contar("COMUNICACIONES", "Tabla = 6 AND Funcion = 'E'"), 5);
    // Only the payment rows that changed are queued "A"; the other rows are left alone.
    EXPECT_EQ(contar("COMUNICACIONES", "Tabla = 6 AND Funcion = 'A'"), 2);
    EXPECT_EQ(conn().Query("SELECT Campo5 FROM COMUNICACIONES WHERE Servicio = 4").texto("Campo5"), "0");
    EXPECT_EQ(conn().Query("SELECT Valor FROM Correcciones WHERE Concepto = 'Justificacion'").numero("Valor"),
              0);
}

TEST_P(ReversionFacturaTest, AFailureAnywhereLeavesEverythingAsItWas)
{
    const struct {
        const char* caso;
        const char* tabla;
        std::function<void(clsConnAdmin&)> falla;
    } casos[] = {
        {"third row", "Correcciones",
         [](clsConnAdmin& c) { provocarFallaInsercion(c, "Correcciones", "NEW.Valor = 5"); }},
        {"reservation", "RESERVAS", [](clsConnAdmin& c) { provocarFallaActualizacion(c, "RESERVAS"); }},
    };
    for (const auto& c : casos) {
        c.falla(conn());
        mensajes.mensajes.clear();
        ConsultaFacturas m;
        m.Abrir();
        QString numero = QStringLiteral("110");
        m.buscar(numero);
        const auto antes = todo();
        mensajes.respuestas = {true};
        m.ReversarPago();
        EXPECT_EQ(todo(), antes) << c.caso;
        ASSERT_FALSE(mensajes.mensajes.isEmpty()) << c.caso;
        EXPECT_TRUE(mensajes.mensajes.last().texto.contains("La factura no fue reversada: nada cambió."))
            << mensajes.mensajes.last().texto.toStdString();
        EXPECT_TRUE(impresos().isEmpty()) << c.caso;
        // Still usable: the invoice is shown as it stands, paid.
        EXPECT_EQ(m.facturaActual(), 110) << c.caso;
        m.MostrarFactura();
        EXPECT_TRUE(m.vista().reversarPago) << c.caso;
        if (conn().motor() == MotorBD::SQLite) {
            conn().comando("DROP TRIGGER falla");
        } else {
            conn().comando(QStringLiteral("DROP TRIGGER falla ON %1").arg(QString::fromLatin1(c.tabla)));
            conn().comando("DROP FUNCTION falla()");
        }
    }
}

// Two beers of 7.000 at 19 % sold from the order screen and settled: the invoice prints a tax of
// 2.235 (1.117,65 twice, rounded once). Reversed, the account reopened shows the totals it showed
// before, and settled again prints the tax rows of the first invoice.
class ReversionCifrasTest : public PruebaFacturas
{
protected:
    // The tax rows of the invoice as printed: the lines under the heading "IMPUESTO BASE VALOR".
    QStringList impuestosImpresos(qint64 factura)
    {
        fabrica.intentos.clear();
        imprimir().Factura(factura, "12", QString(), QString(), QString(), QString());
        const auto rollos = impresos();
        if (rollos.size() != 1)
            return {"sin factura"};
        const QStringList texto = rollos.first();
        const qsizetype titulo = texto.indexOf(QRegularExpression("^IMPUESTO +BASE +VALOR$"));
        return titulo < 0 ? QStringList{texto.join('\n')} : texto.mid(titulo, 2);
    }
    QStringList filasTotales() const
    {
        QStringList r;
        for (const TotalesCuenta::Fila& f : pedido.totales().filas)
            r << f.etiqueta + " " + QString::number(f.monto, 'f', 4);
        return r;
    }
    qint64 cobrar()
    {
        qint64 numero = 0;
        QString mesa = "12";
        DatosCuenta c = DAO_Comandas().getCuenta(numero, mesa, 0);
        PagoCuenta efectivo;
        efectivo.Etiqueta = "Efectivo";
        efectivo.Valor = c.Total;
        c.Pagos = {efectivo};
        return DAO_Comandas().CancelarCuenta(c);
    }

    PedidoModelo pedido;
    DialogosPedidoFalsos dialogos;
    ComandosCuenta comandos{pedido, dialogos};
};

TEST_P(ReversionCifrasTest, AReversedAccountShowsAndPrintsTheTaxOfItsFirstInvoice)
{
    Regimen = "Comun";
    conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Negocio, PrecioUnidad, ImpX) VALUES "
                   "('C1', 'CERVEZA', 'BAR', 7000, 1)");
    pedido.setMesa("12");
    pedido.CargarCuentaMesa();
    for (int i = 0; i < 2; ++i)
        pedido.agregarLinea(LineaPedido::deProducto(DAO_Productos().getProducto("C1")));
    ASSERT_TRUE(comandos.GrabarPedido());
    pedido.CargarCuentaMesa();
    const QStringList mostradas = filasTotales();
    ASSERT_TRUE(mostradas.contains("IVA 19 2235.0000")) << mostradas.join('|').toStdString();

    const qint64 factura = cobrar();
    ASSERT_GT(factura, 0);
    const QStringList primera = impuestosImpresos(factura);
    ASSERT_EQ(primera.size(), 2) << primera.join('|').toStdString();
    EXPECT_TRUE(primera[1].endsWith("2.235")) << primera[1].toStdString();

    ASSERT_TRUE(ReversionFactura(factura, "12", 0).reversar(QString()));
    pedido.CargarCuentaMesa();
    EXPECT_EQ(filasTotales(), mostradas);

    const qint64 otra = cobrar();
    ASSERT_GT(otra, 0);
    EXPECT_EQ(impuestosImpresos(otra), primera);
}

} // namespace

INSTANCIAR_POR_MOTOR(ReversionFacturaTest);
INSTANCIAR_POR_MOTOR(ReversionCifrasTest);
