/*
 * Exercises the cash transfer window: kind, value and detail go in by touch and key, and the
 * stored row, queued messages, receipt and closing are checked. A recording printer is linked in
 * place of the real one for as long as a test lasts, so receipts can be read back. Cases open
 * their own window through abrir after setting the global e-mail and receipt switches. The last
 * tests cover refusals, which keep the window open, and database failures, which close it and
 * leave nothing stored.
 */
#include "purchases/PruebaCompras.h"

#include "purchases/ImpresionEgresos.h"
#include "screens/purchases/frmEntregaEfectivo.h"
#include "ui/touch/TextValidador.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace
{

// Keeps the transfer receipts asked for.
class ImpresionGrabada : public ImpresionEgresos
{
public:
    struct Recibo {
        QString texto;
        QString detalle;
        double valor = 0;
    };
    // Stores the arguments as given, so the tests see the value passed for printing, which is
    // separate from the signed one in the table.
    void traslados(const QString& texto, const QString& detalle, double valor) override
    {
        recibos.append({texto, detalle, valor});
    }
    // Overridden to do nothing: these tests look at transfer receipts alone.
    void ReciboCompra(const QString&, int, bool) override {}
    QList<Recibo> recibos;
};

class TrasladoPantalla : public PruebaCompras
{
protected:
    // The recording printer is linked before the window opens. COMUNICACIONES is emptied so that
    // later counts start from zero.
    void SetUp() override
    {
        PruebaCompras::SetUp();
        conn().comando("DELETE FROM COMUNICACIONES");
        ImpresionEgresos::vincular(&impresion);
        abrir();
    }
    // The reverse of SetUp: window first, then the link. The link holds the address of a member of
    // this fixture, so it must be dropped before the fixture is destroyed.
    void TearDown() override
    {
        ventana.reset();
        ImpresionEgresos::vincular(nullptr);
        PruebaCompras::TearDown();
    }
    // Assigning the new window destroys the former one, so a test may call this once per case and
    // always works on a fresh screen.
    void abrir()
    {
        ventana = std::make_unique<frmEntregaEfectivo>();
        ventana->show();
    }
    QPushButton* boton(const char* nombre) { return ventana->findChild<QPushButton*>(nombre); }
    void pulsar(const char* nombre) { QTest::mouseClick(boton(nombre), Qt::LeftButton); }
    // Key by key; letters QTest cannot type go in as pasted.
    void escribir(const char* nombre, const QString& texto)
    {
        // Takes the inner line edit, since keys sent to the surrounding TextValidador would not be
        // typed into it directly.
        QLineEdit* caja = ventana->findChild<TextValidador*>(nombre)->TextPrincipal();
        for (const QChar c : texto)
            if (c.unicode() < 128)
                QTest::keyClick(caja, c.toLatin1());
            else
                caja->insert(c);
    }
    // Chooses the kind (nullptr: none), types value and detail and records.
    void registrar(const char* tipo, const QString& valor, const QString& detalle)
    {
        // The kind comes first because the data frame stays hidden until one is touched. With
        // nullptr that step is skipped, which is how the refusal for a missing kind is reached.
        if (tipo)
            pulsar(tipo);
        escribir("txtValorTraslado", valor);
        escribir("txtDetalleTraslado", detalle);
        pulsar("CommandGrabarEntrega");
    }
    // Counts by concept, so other rows of COMANCYG do not disturb the result.
    int traslados() { return filas("COMANCYG", "Concepto = 'Traslado Efectivo'"); }

    MessageRecorder mensajes;
    ImpresionGrabada impresion;
    std::unique_ptr<frmEntregaEfectivo> ventana;
};

// Money handed over is stored negative and money received positive: 20000 with CheckEntregar
// becomes -20000, 1500 with CheckRecibir stays 1500. Zero is accepted as a value.
TEST_P(TrasladoPantalla, RecordsTheTransferThenClosesTheWindow)
{
    // The four rows also vary the switches: neither, both, and e-mail without a receipt. One
    // detail carries an apostrophe and one an accented letter, to show that both are stored as
    // typed.
    const struct {
        const char* tipo;
        const char* valor;
        const char* detalle;
        bool email, recibo;
        const char* nombre;
        double guardado;
        const char* valorMostrado;
    } casos[] = {
        {"CheckEntregar", "20000", "Pago hielo", false, false, "ENTREGAR EFECTIVO", -20000, "20.000"},
        {"CheckRecibir", "0", "Base del turno", false, false, "RECIBIR EFECTIVO", 0, "0"},
        {"CheckRecibir", "1500", "O'Neil's cambio", true, true, "RECIBIR EFECTIVO", 1500, "1.500"},
        {"CheckEntregar", "350000", "Consignación", true, false, "ENTREGAR EFECTIVO", -350000, "350.000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        // Clears the transfer of the case before, so that traslados() must give exactly 1.
        conn().comando("DELETE FROM COMANCYG WHERE Concepto = 'Traslado Efectivo'");
        conn().comando("DELETE FROM COMUNICACIONES");
        mensajes.mensajes.clear();
        impresion.recibos.clear();
        EmailEntregaCaja = c.email;
        ImprimirNotificacionesEgresos = c.recibo;
        abrir();
        registrar(c.tipo, c.valor, QString::fromUtf8(c.detalle));

        Recordset r = ultima();
        EXPECT_EQ(r.texto("NombreProducto"), c.nombre);
        EXPECT_DOUBLE_EQ(r.numero("Valor"), c.guardado);
        EXPECT_EQ(r.texto("CodigoC"), "620501001");
        EXPECT_EQ(r.texto("Detalle"), QString::fromUtf8(c.detalle));
        EXPECT_EQ(traslados(), 1);
        // Service 4 marks the e-mail row, which is left out here and checked on its own below.
        // This one is expected whether or not the e-mail is switched on.
        EXPECT_EQ(filas("COMUNICACIONES", "Servicio <> 4 AND Tabla = 9 AND Funcion = 'A'"), 1);
        Recordset email =
            conn().Query("SELECT Tabla, Campo1, Campo2, Campo3, Campo4, Campo5 FROM COMUNICACIONES "
                         "WHERE Servicio = 4");
        // The row must be missing when the switch is off, and its fields are read only when it is
        // on.
        ASSERT_EQ(email.RecordCount(), c.email ? 1 : 0);
        if (c.email) {
            EXPECT_EQ(email.numero("Tabla"), 9);
            // The e-mail shows the amount without sign and with grouped thousands: -350000 in the
            // table reads "350.000" here.
            EXPECT_EQ(
                QStringList({email.texto("Campo1"), email.texto("Campo2"), email.texto("Campo3"),
                             email.texto("Campo4"), email.texto("Campo5")}),
                QStringList({c.nombre, c.valorMostrado, QString::fromUtf8(c.detalle), "ANA CAJERA", ""}));
        }
        ASSERT_EQ(mensajes.mensajes.size(), 1);
        EXPECT_EQ(mensajes.mensajes[0].tipo, "simple");
        EXPECT_EQ(mensajes.mensajes[0].texto, "Traslado registrado correctamente");
        EXPECT_EQ(mensajes.mensajes[0].titulo, "Registro de Traslados");
        EXPECT_EQ(mensajes.mensajes[0].icono, IconoMensaje::Informacion);
        ASSERT_EQ(impresion.recibos.size(), c.recibo ? 1 : 0);
        if (c.recibo) {
            EXPECT_EQ(impresion.recibos[0].texto, c.nombre);
            EXPECT_EQ(impresion.recibos[0].detalle, QString::fromUtf8(c.detalle));
            // The receipt also gets the amount without its sign, hence the absolute value of what
            // was stored.
            EXPECT_DOUBLE_EQ(impresion.recibos[0].valor, std::abs(c.guardado));
        }
        EXPECT_FALSE(ventana->isVisible());
    }
}

// Touches both kinds in turn. Each touch moves the data frame under the touched button and
// releases the other kind.
TEST_P(TrasladoPantalla, TheFrameFollowsTheKindTouchedAndOnlyOneKindStaysChosen)
{
    QFrame* marco = ventana->findChild<QFrame*>("FrameDatosTraslado");
    EXPECT_FALSE(marco->isVisible());
    for (const char* tipo : {"CheckRecibir", "CheckEntregar"}) {
        pulsar(tipo);
        EXPECT_TRUE(marco->isVisible());
        // QRect::bottom() is top plus height minus one, so one more gives the first free line. A
        // button at y 100 with height 50 has bottom 149, and the frame starts at 150.
        EXPECT_EQ(marco->geometry().topLeft(),
                  QPoint(boton(tipo)->x(), boton(tipo)->geometry().bottom() + 1));
    }
    EXPECT_TRUE(boton("CheckEntregar")->isChecked());
    EXPECT_FALSE(boton("CheckRecibir")->isChecked());
    // Touching the chosen kind again lets go of it and keeps the frame under it.
    pulsar("CheckEntregar");
    EXPECT_FALSE(boton("CheckEntregar")->isChecked());
    EXPECT_TRUE(marco->isVisible());
}

// One warning per attempt, and the window stays with the value as typed. Texts and titles are
// compared letter by letter, capitals included, so a change of wording on the screen must be
// repeated here.
TEST_P(TrasladoPantalla, ChecksRefuseInOrderAndKeepTheWindowAsTyped)
{
    const QString tipo = "Debe elegir un tipo de traslado, Entrgar o Recibir Efectivo";
    // The order of the checks is kind, value, detail. A detail made of blanks counts as none.
    const struct {
        const char* tipoPulsado;
        bool pulsarDosVeces;
        const char* valor;
        const char* detalle;
        QString aviso;
        const char* titulo;
    } casos[] = {
        {nullptr, false, "100", "x", tipo, "Error en Registro"},
        {nullptr, false, "100", "  ", tipo, "Error en Registro"}, // the kind is asked before the detail
        {"CheckEntregar", true, "100", "x", tipo, "Error en Registro"},
        {"CheckEntregar", false, "", "x", "Debe un valor para el traslado", "Error en Registro"},
        {"CheckRecibir", false, "100", "   ", "Debe escribir un detalle", "Error en registro"},
    };
    // Switched on so that the empty COMUNICACIONES below also proves that no e-mail is queued for
    // a refused transfer.
    EmailEntregaCaja = true;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.aviso.toStdString() + " / " + c.detalle);
        mensajes.mensajes.clear();
        abrir();
        // This touch chooses the kind and the one inside registrar lets go of it again, so the
        // attempt is made with no kind chosen.
        if (c.pulsarDosVeces)
            pulsar(c.tipoPulsado);
        registrar(c.tipoPulsado, c.valor, c.detalle);
        ASSERT_EQ(mensajes.mensajes.size(), 1);
        EXPECT_EQ(mensajes.mensajes[0].texto, c.aviso);
        EXPECT_EQ(mensajes.mensajes[0].titulo, c.titulo);
        EXPECT_EQ(mensajes.mensajes[0].icono, IconoMensaje::Exclamacion);
        EXPECT_TRUE(ventana->isVisible());
        EXPECT_EQ(ventana->findChild<TextValidador*>("txtValorTraslado")->Text(), c.valor);
        EXPECT_EQ(traslados(), 0);
        EXPECT_EQ(filas("COMUNICACIONES"), 0);
    }
}

// Whichever insert fails, neither table keeps a row: in the second case the transfer was already
// written and has to be undone.
TEST_P(TrasladoPantalla, AFailureWritesNothingWarnsAndCloses)
{
    EmailEntregaCaja = true;
    ImprimirNotificacionesEgresos = true;
    // The transfer row itself, or the e-mail written after it and its outbox row.
    const struct {
        const char* tabla;
        const char* condicion;
    } casos[] = {{"COMANCYG", "NEW.Concepto = 'Traslado Efectivo'"}, {"COMUNICACIONES", "NEW.Servicio = 4"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tabla);
        mensajes.mensajes.clear();
        fallarInsercion(c.tabla, c.condicion);
        abrir();
        registrar("CheckEntregar", "20000", "Pago hielo");
        // At least two messages: the database error comes first and the window's own warning last.
        // Others may stand between them.
        ASSERT_GE(mensajes.mensajes.size(), 2);
        EXPECT_TRUE(mensajes.mensajes[0].texto.contains("disco lleno"));
        EXPECT_EQ(mensajes.mensajes.last().tipo, "advertencia");
        EXPECT_EQ(mensajes.mensajes.last().texto, "Error en el registro, vuelva a registrarlo");
        EXPECT_EQ(traslados(), 0);
        EXPECT_EQ(filas("COMUNICACIONES"), 0);
        // Receipts are switched on, yet none may come out for a transfer that was not stored.
        EXPECT_TRUE(impresion.recibos.isEmpty());
        EXPECT_FALSE(ventana->isVisible());
        // The failure must be lifted before the next case. Left in place on COMANCYG, it would
        // stop the transfer row and the e-mail insert would not be reached.
        quitarFalla(c.tabla);
    }
}

INSTANCIAR_POR_MOTOR(TrasladoPantalla);

} // namespace
