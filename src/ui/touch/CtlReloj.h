#pragma once

#include "ui/drawing/ColorVB.h"

#include <QVariantMap>
#include <QWidget>

class QLineEdit;
class QTimer;

// A small box with the current time as "HH:mm:ss", renewed every second from the program's clock.
class CtlReloj : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool estado READ estado)
    Q_PROPERTY(quint32 Color READ Color WRITE setColor)
    Q_PROPERTY(quint32 BColor READ BColor WRITE setBColor)
    Q_PROPERTY(QString Caption READ Caption)
public:
    explicit CtlReloj(QWidget* parent = nullptr);

    // Whether the clock runs, as far as the control knows.
    bool estado() const { return m_estado; }
    ColorVB::Valor Color() const { return m_color; }
    void setColor(ColorVB::Valor color);
    ColorVB::Valor BColor() const { return m_bcolor; }
    void setBColor(ColorVB::Valor color);
    // The text shown: "Hora actual" until the first tick.
    QString Caption() const;
    // Stops the clock when it runs, starts it when it is stopped.
    void CambiarEstado();

    // Tests shorten the tick; the program keeps one second.
    void setIntervalo(int milisegundos);

    // Of the settings kept with the host window only "Estado" is read back (default true).
    void LeerPropiedades(const QVariantMap& bolsa);
    QVariantMap EscribirPropiedades() const;

signals:
    void ClickPersonal();
    void PropiedadCambiada(const QString& nombre);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void tic();
    void pintar();

    QLineEdit* TxtHora;
    QTimer* Timer1;
    bool m_estado = true;
    ColorVB::Valor m_color = ColorVB::Negro;
    ColorVB::Valor m_bcolor = 0x0000CCCC;
};
