/*
 * Tests the dialog that names the party and payment date of a credit sale, alone and as the
 * payment flow opens it. Parties are searched by document or name; a choice arrives as the
 * SelectOption signal of a search box, fills the other boxes, and becomes the dialog's result when
 * accepted. An idTercero of 0 means nobody was chosen, and leaving any other way than by accepting
 * must bring it back to 0. FechaPagoCreditoVentas, a global, decides whether the date box appears
 * and is set before the dialog opens.
 */
#include "parties/PruebaPantallasTerceros.h"

#include "support/Capturas.h"

#include "app/DialogosPagoPrograma.h"
#include "screens/parties/dlgClienteCredito.h"
#include "ui/grid/TextSearch.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QTimer>

namespace
{

class ClienteCredito : public PruebaPantallasTerceros
{
protected:
    void TearDown() override
    {
        // Some tests turn this on, while another expects the date box hidden, so it must not
        // outlast a test.
        FechaPagoCreditoVentas = false;
        PruebaPantallasTerceros::TearDown();
    }
    std::unique_ptr<dlgClienteCredito> abrir()
    {
        auto d = std::make_unique<dlgClienteCredito>();
        d->show();
        return d;
    }
    static TextSearch* busqueda(QWidget& d, const char* n) { return hijo<TextSearch>(d, n); }
    // Sends a row that holds nothing but the id, so the name, phone and address seen afterwards
    // must have been looked up by the dialog.
    static void elegir(QWidget& d, const char* caja, int id)
    {
        QStringList fila{QString::number(id)};
        emit busqueda(d, caja)->SelectOption(fila);
    }
    // The party ids a search box lists after `texto` is typed into it.
    static QStringList buscar(QWidget& d, const char* caja, const QString& texto)
    {
        escribirYEsperar(d, caja, texto);
        TextSearch* b = busqueda(d, caja);
        QStringList ids;
        for (int f = 0; f < b->NumeroResultados(); ++f)
            ids << b->valor(f).value(0);
        return ids;
    }
    static void escribirYEsperar(QWidget& d, const char* caja, const QString& texto)
    {
        TextSearch* b = busqueda(d, caja);
        // Cuts the delay between typing and filtering to 1 ms. The wait below ends as soon as
        // there is a result, and after 3 seconds it records a failure and returns from this
        // function alone, so the caller still goes on.
        b->setIntervaloFiltro(1);
        auto* linea = b->findChild<QLineEdit*>();
        QTest::mouseClick(linea, Qt::LeftButton);
        QTest::keyClicks(linea, texto);
        QTRY_VERIFY_WITH_TIMEOUT(b->NumeroResultados() > 0, 3000);
    }
    // A supplier with phone and address.
    int clinica()
    {
        DatosTercero t;
        t.nombre = "CLINICA DEL VALLE";
        t.IdDocumento = "890-1";
        t.Telefono1 = "6024455";
        t.Direccion = "AV 6 N 20";
        t.proveedor = true;
        return dao.Registrar(t);
    }
    DAO_Terceros dao;
};

TEST_P(ClienteCredito, SearchesListOnlySuppliersAndAtMostFour)
{
    const int proveedor = tercero("SALUD TOTAL", "7771", "p");
    // Matches both searches by text but is a client, so it must not be listed.
    tercero("SALUD CLIENTE", "7772", "c");
    auto d = abrir();
    EXPECT_EQ(buscar(*d, "TextDocumento", "777"), QStringList{QString::number(proveedor)});

    // A new dialog for each search: the wait is satisfied by any rows, including those left by an
    // earlier search.
    auto otra = abrir();
    EXPECT_EQ(buscar(*otra, "TextNombre", "SALUD"), QStringList{QString::number(proveedor)});

    // Five suppliers match, one more than the box lists.
    for (int i = 1; i <= 5; ++i)
        tercero(QString("SURTIDORA %1").arg(i), QString("55%1").arg(i), "p");
    auto muchas = abrir();
    EXPECT_EQ(buscar(*muchas, "TextNombre", "SURTIDORA").size(), 4);
}

TEST_P(ClienteCredito, AChoiceFillsTheBoxesAndIsAccepted)
{
    FechaPagoCreditoVentas = true;
    const int id = clinica();
    for (const bool porDocumento : {true, false}) {
        SCOPED_TRACE(porDocumento);
        auto d = abrir();
        auto* fecha = hijo<QDateEdit>(*d, "dtpFechaPago");
        EXPECT_FALSE(fecha->isHidden());
        // The fixture's business date is proposed until the user changes it.
        EXPECT_EQ(fecha->date(), QDate(2025, 1, 11));
        elegir(*d, porDocumento ? "TextDocumento" : "TextNombre", id);
        // A choice by document leaves two trailing spaces in both search boxes, and the accepted
        // name keeps them. A choice by name adds none.
        const QString cola = porDocumento ? "  " : "";
        EXPECT_EQ(busqueda(*d, "TextDocumento")->Text(), "890-1" + cola);
        EXPECT_EQ(busqueda(*d, "TextNombre")->Text(), "CLINICA DEL VALLE" + cola);
        EXPECT_EQ(hijo<QLineEdit>(*d, "TextTelefono")->text(), "6024455");
        EXPECT_EQ(hijo<QLineEdit>(*d, "TextDireccion")->text().trimmed(), "AV 6 N 20");
        if (porDocumento)
            Capturas{GetParam() == "sqlite"}.guardar(d.get(), "credito_seleccion_entidad");
        fecha->setDate(QDate(2025, 2, 3));
        pulsar(*d, "OKButton");
        EXPECT_EQ(d->result(), QDialog::Accepted);
        EXPECT_EQ(d->idTercero(), id);
        EXPECT_EQ(d->NombreCliente(), "CLINICA DEL VALLE" + cola);
        // The date is handed over as day/month/year text.
        EXPECT_EQ(d->fechaPago(), "03/02/2025");
        EXPECT_EQ(d->especie(), "Efectivo");
    }
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

TEST_P(ClienteCredito, LeavingWithoutAcceptingChoosesNobody)
{
    const int id = clinica();
    // Both exits are tried after a choice has been made, so 0 afterwards shows that leaving
    // dropped it.
    const std::pair<const char*, std::function<void(dlgClienteCredito&)>> salidas[] = {
        {"Cancelar", [](dlgClienteCredito& d) { pulsar(d, "CancelButton"); }},
        {"close box", [](dlgClienteCredito& d) { d.close(); }},
    };
    for (const auto& [nombre, salir] : salidas) {
        SCOPED_TRACE(nombre);
        auto d = abrir();
        elegir(*d, "TextNombre", id);
        ASSERT_EQ(d->idTercero(), id);
        salir(*d);
        EXPECT_EQ(d->idTercero(), 0);
    }

    // Accepting without a choice keeps only what was typed.
    auto d = abrir();
    EXPECT_TRUE(hijo<QDateEdit>(*d, "dtpFechaPago")->isHidden());
    // Typing without picking a row sets a name but no party, so the id stays 0 while the text is
    // accepted.
    busqueda(*d, "TextNombre")->setText("ALGUIEN");
    pulsar(*d, "OKButton");
    EXPECT_EQ(d->idTercero(), 0);
    EXPECT_EQ(d->NombreCliente(), "ALGUIEN");

    // Opened again after an accepted choice, it starts with nobody.
    elegir(*d, "TextNombre", id);
    pulsar(*d, "OKButton");
    ASSERT_EQ(d->idTercero(), id);
    // The same object is shown again: showing it is what clears the earlier choice and name.
    d->show();
    EXPECT_EQ(d->idTercero(), 0);
    EXPECT_EQ(d->NombreCliente(), "");
}

// The payment panel's credit method opens the dialog and takes its party and date.
TEST_P(ClienteCredito, ThePaymentFlowsReceiveTheChoice)
{
    FechaPagoCreditoVentas = true;
    const int id = clinica();
    DialogosPagoPrograma dialogos;
    for (const bool acepta : {true, false}) {
        SCOPED_TRACE(acepta);
        // clienteCredito does not return until the dialog closes, so the choice is queued
        // beforehand and runs inside the dialog's own event loop. Capturing by reference works
        // because the call outlasts the lambda.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<dlgClienteCredito*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            elegir(*d, "TextDocumento", id);
            pulsar(*d, acepta ? "OKButton" : "CancelButton");
        });
        // Starts with a text that is no date, so the empty result after cancelling proves that the
        // call itself cleared it.
        QString fecha = "x";
        EXPECT_EQ(dialogos.clienteCredito(fecha), acepta ? id : 0);
        EXPECT_EQ(fecha, acepta ? "11/01/2025" : "");
    }
}

INSTANCIAR_POR_MOTOR(ClienteCredito);

} // namespace
