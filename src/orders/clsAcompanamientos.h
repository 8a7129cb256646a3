#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

// One side dish of an order line as a value. The order-taking screen builds them (and sets
// CodigoProducto, CodigoAcompanamiento, cantidad and fila by name); the order save records them.
class clsAcompanamientos
{
    Q_GADGET
    Q_PROPERTY(qint32 id READ id WRITE setId)
    Q_PROPERTY(qint32 idcomanda READ idcomanda WRITE setIdcomanda)
    Q_PROPERTY(qint64 CodigoProducto READ CodigoProducto WRITE setCodigoProducto)
    Q_PROPERTY(qint64 CodigoAcompanamiento READ CodigoAcompanamiento WRITE setCodigoAcompanamiento)
    Q_PROPERTY(double cantidad READ cantidad WRITE setCantidad)
    Q_PROPERTY(double Costo READ Costo WRITE setCosto)
    Q_PROPERTY(int fila READ fila WRITE setFila)
    Q_PROPERTY(QString insumo READ insumo WRITE setInsumo)
    Q_PROPERTY(QString producto READ producto WRITE setProducto)
    Q_PROPERTY(bool bloqueado READ bloqueado WRITE setBloqueado)

public:
    qint32 id() const { return m_id; }
    void setId(qint32 v) { m_id = v; }
    qint32 idcomanda() const { return m_idcomanda; }
    void setIdcomanda(qint32 v) { m_idcomanda = v; }
    qint64 CodigoProducto() const { return m_CodigoProducto; }
    void setCodigoProducto(qint64 v) { m_CodigoProducto = v; }
    // Code of the side dish in the ingredient master.
    qint64 CodigoAcompanamiento() const { return m_CodigoAcompanamiento; }
    void setCodigoAcompanamiento(qint64 v) { m_CodigoAcompanamiento = v; }
    // Units of the side dish per unit of its line.
    double cantidad() const { return m_cantidad; }
    void setCantidad(double v) { m_cantidad = v; }
    double Costo() const { return m_Costo; }
    void setCosto(double v) { m_Costo = v; }
    // On the order screen: the grid row of its line; -1 once recorded.
    int fila() const { return m_fila; }
    void setFila(int v) { m_fila = v; }
    // Name of the side dish.
    QString insumo() const { return m_insumo; }
    void setInsumo(const QString& v) { m_insumo = v; }
    // Name of the line's product.
    QString producto() const { return m_producto; }
    void setProducto(const QString& v) { m_producto = v; }
    // Blocked side dishes are not offered.
    bool bloqueado() const { return m_bloqueado; }
    void setBloqueado(bool v) { m_bloqueado = v; }

    // A property by its name; false when there is no such property or the value does not convert.
    bool setPropiedad(const char* nombre, const QVariant& valor);
    QVariant propiedad(const char* nombre) const;

private:
    qint32 m_id = 0;
    qint32 m_idcomanda = 0;
    qint64 m_CodigoProducto = 0;
    qint64 m_CodigoAcompanamiento = 0;
    double m_cantidad = 0.0;
    double m_Costo = 0.0;
    int m_fila = 0;
    QString m_insumo;
    QString m_producto;
    bool m_bloqueado = false;
};
