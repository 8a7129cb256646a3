#pragma once

#include "ordering/DialogosPedido.h"
#include "ordering/VinculoDialogos.h"

// The account commands' dialogs on screen: the payment-method and discount dialogs of this folder.
// The price level, staff and party choices belong to other subsystems; the program binds a derived
// class that opens them. Until it does, each says that it is not available and chooses nothing.
class DialogosPedidoPantalla : public DialogosPedido,
                               public VinculoDialogos<DialogosPedido, DialogosPedidoPantalla>
{
public:
    explicit DialogosPedidoPantalla(QWidget* dueno = nullptr) : m_dueno(dueno) {}

    QString medioPago() override;
    std::optional<Descuento> descuento() override;
    int listaPrecio() override;
    qint64 empleado(const QString& accesos) override;
    Tercero cliente() override;
    Tercero recomendador() override;
    Tercero clienteDomicilio() override;
    void ajusteFormulacion(const QString& codigoProducto, const QString& idcomanda) override;

protected:
    QWidget* dueno() const { return m_dueno; }
    // Tells the user that the dialog of `nombre` is not in this version.
    static void noDisponible(const QString& nombre);

private:
    QWidget* m_dueno;
};
