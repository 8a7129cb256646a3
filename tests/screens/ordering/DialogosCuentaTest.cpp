/*
 * Checks the two small dialogs used when an account is paid, payment method and discount, without
 * a database. Choices are made by emitting the button matrix's Click signal with an index or by
 * filling the amount box, and the outcome is read from the dialog's getters. In the discount
 * dialog percent and amount exclude one another: taking one sets the other to zero, and the tests
 * go through the choices in an order that shows it.
 */
#include "ordering/MediosPagoPrueba.h"
#include "screens/ordering/dlgDescuento.h"
#include "screens/ordering/dlgMediosPago.h"
#include "settings/VariablesGlobales.h"
#include "support/Capturas.h"
#include "support/ImpresionQt.h"
#include "support/MessageRecorder.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/MatrizBotones.h"
#include "ui/touch/TextValidador.h"

#include <gtest/gtest.h>

#include <QTest>

#include <algorithm>

namespace
{

TEST(dlgMediosPago, TheFirstMethodIsProposedAndClosingChoosesNone)
{
    // Run with a single method and with three, so the last index is once the same as the proposed
    // one and once different.
    for (const QList<MedioPago>& medios :
         {QList<MedioPago>{medioPago("Efectivo")},
          QList<MedioPago>{medioPago("Efectivo"), medioPago("Tarjeta"), medioPago("Bonos")}}) {
        dlgMediosPago dialogo;
        dialogo.cargar(medios);
        EXPECT_EQ(dialogo.windowTitle(), "Medios de Pago");
        MatrizBotones* m = dialogo.matriz();
        // The proposal button is not counted among the elements: its caption is read one past the
        // last index, at 1 for one method and at 3 for three.
        ASSERT_EQ(m->NumeroElementos(), medios.size());
        // The light-green button over the first one carries its caption.
        EXPECT_EQ(m->Caption(m->NumeroElementos()), "Efectivo");
        // Its "Cerrar", a finger's size, leaves choosing none.
        dialogo.show();
        auto* cerrar = dialogo.findChild<BtnGeneral*>("cmdCerrar");
        ASSERT_NE(cerrar, nullptr);
        EXPECT_TRUE(cerrar->isVisible());
        // The smaller side is compared, so a wide but flat button would fail.
        EXPECT_GE(std::min(cerrar->width(), cerrar->height()), EstiloTactil::kLadoMinimo);
        // The click goes to the BotonTactil inside the BtnGeneral, the widget that takes the
        // mouse.
        QTest::mouseClick(cerrar->findChild<BotonTactil*>(), Qt::LeftButton);
        EXPECT_FALSE(dialogo.isVisible());
        EXPECT_EQ(dialogo.result(), QDialog::Rejected);
        EXPECT_TRUE(dialogo.NombreMedioPago().isEmpty());
        // Picks the last method, so with three of them the result cannot be mistaken for the
        // proposed first one.
        int i = static_cast<int>(medios.size()) - 1;
        emit m->Click(i);
        EXPECT_EQ(dialogo.NombreMedioPago(), medios.last().Descripcion);
    }
}

TEST(dlgDescuento, TenPercentButtonsOrATypedAmount)
{
    dlgDescuento dialogo;
    EXPECT_EQ(dialogo.windowTitle(), "Descuento");
    EXPECT_FALSE(dialogo.elegido());
    MatrizBotones* m = dialogo.matriz();
    ASSERT_EQ(m->NumeroElementos(), 10);
    QList<int> porcentajes;
    for (int i = 0; i < 10; ++i) {
        int indice = i;
        emit m->Click(indice);
        // The percent is 5 * (index + 1): index 0 gives 5 and index 9 gives 50.
        porcentajes << dialogo.descuentoPorcentaje();
    }
    EXPECT_EQ(porcentajes, QList<int>({5, 10, 15, 20, 25, 30, 35, 40, 45, 50}));
    EXPECT_TRUE(dialogo.elegido());

    const struct {
        QString texto;
        double valor;
    } casos[] = {{"", 0}, {"1500", 1500}, {"20.000", 20000}};
    // A dot groups thousands, so "20.000" is 20000, and an empty box counts as 0. The first case
    // starts with the 50 percent left by the loop above, which the typed value must clear.
    for (const auto& c : casos) {
        dialogo.valor()->setText(c.texto);
        dialogo.aceptarValor();
        EXPECT_EQ(dialogo.descuentoPorcentaje(), 0);
        EXPECT_EQ(dialogo.descuentoValor(), c.valor);
    }
    // The value is pesos: what says no clear amount of whole pesos is refused with its reason, the box
    // keeping its text, and the discount stays as it was: never 20 pesos off for "20,000".
    {
        MessageRecorder mensajes;
        for (const char* malo : {"20,000", "20,5", "abc", "-5", "1.50.000"}) {
            SCOPED_TRACE(malo);
            // Cleared for every bad text, so that exactly one warning is counted for each.
            mensajes.mensajes.clear();
            dialogo.valor()->setText(QString::fromLatin1(malo));
            dialogo.aceptarValor();
            // 20000 is the last amount accepted above; a refusal must not touch it.
            EXPECT_EQ(dialogo.descuentoValor(), 20000);
            EXPECT_EQ(dialogo.valor()->Text(), QString::fromLatin1(malo));
            ASSERT_EQ(mensajes.mensajes.size(), 1);
            EXPECT_EQ(mensajes.mensajes[0].tipo, "advertencia");
        }
    }
    // An amount typed, then a percent pressed: the percent, and no amount.
    int indice = 3;
    emit m->Click(indice);
    EXPECT_EQ(dialogo.descuentoPorcentaje(), 20);
    EXPECT_EQ(dialogo.descuentoValor(), 0);

    // A new dialog, because the first one already holds a choice and elegido() would be true.
    dlgDescuento cerrado;
    cerrado.show();
    Capturas().guardar(&cerrado, "dialogo_descuento");
    cerrado.close();
    EXPECT_FALSE(cerrado.elegido());

    // The global list is filled before the dialog is built and emptied at the end, so these
    // methods do not reach later tests.
    MediosPago = {medioPago("Efectivo"), medioPago("Tarjeta"), medioPago("Bonos")};
    dlgMediosPago medios;
    medios.show();
    Capturas().guardar(&medios, "dialogo_medios_pago");
    MediosPago.clear();
}

} // namespace
