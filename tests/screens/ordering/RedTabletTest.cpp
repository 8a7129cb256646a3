#include "foundation/net/DireccionesRed.h"
#include "screens/ordering/dlgRedTablet.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace
{

// The machine's addresses as the test lists them.
class RedFalsa : public DireccionesRed
{
public:
    explicit RedFalsa(const QStringList& textos)
    {
        for (const QString& t : textos)
            lista << QHostAddress(t);
    }
    QList<QHostAddress> direcciones() const override { return lista; }
    QList<QHostAddress> lista;
};

TEST(dlgRedTablet, ShowsTheFirstLocalIPv4AddressWithTheTabletsPort)
{
    const RedFalsa red({"127.0.0.1", "fe80::1", "192.168.1.20", "10.0.0.5"});
    dlgRedTablet d(red);
    EXPECT_EQ(d.windowTitle(), "Red Tablet");
    EXPECT_EQ(d.findChild<QLabel*>("lblIp")->text(), "192.168.1.20:8080");
    EXPECT_EQ(d.findChild<QLabel*>("lblTexto")->text(),
              "Ingresa la siguiente dirección en la tablet para poder conectarla al sistema");

    // Only loopback and IPv6 addresses: no network a tablet could reach this station on.
    EXPECT_EQ(dlgRedTablet::direccionTablet(RedFalsa({"127.0.0.1", "::1", "fe80::1"})),
              "Sin conexión de red");
    EXPECT_EQ(dlgRedTablet::direccionTablet(RedFalsa({})), "Sin conexión de red");
}

} // namespace
