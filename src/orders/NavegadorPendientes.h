#pragma once

#include <QList>
#include <QString>

// The record browser of the line status screen, without widgets: the pending order lines one at a
// time in the table's order, their dispatch state, and their deletion by the key of the waiter who
// took them.
class NavegadorPendientes
{
public:
    struct Linea {
        qint64 id = 0;
        QString producto, idMesa, mesero, hora, desp, despCoc;
        double cantidad = 0; // as stored: negative on an order line
        double valor = 0;
        int tdc = 0;
        int tdm = 0;
    };
    struct Estado {
        QString cocina;      // "Despacho Cocina n Minutos Despues" or "Pendiente Cocina "
        QString mesa;        // "Servido a la Mesa n Minutos Despues" or "Pendiente en La Mesa"
        bool cocinaRoja = false;
        bool mesaRoja = false;
        bool despachado = false; // "DESPACHADO": the line cannot be deleted here
    };

    // Reads the pending lines again and keeps the position on the same line when it is still there
    // (the first line otherwise). "No hay registros pendientes" is shown when there is none.
    void cargar();
    int cantidad() const { return static_cast<int>(m_lineas.size()); }
    bool vacio() const { return m_lineas.isEmpty(); }
    int posicion() const { return m_pos; }
    const Linea* actual() const { return vacio() ? nullptr : &m_lineas[m_pos]; }

    void primero();
    void anterior(); // wraps from the first to the last
    void siguiente(); // wraps from the last to the first
    void ultimo();

    static Estado estado(const Linea& l);
    // Deletes the line shown when it is not dispatched and the key is its own waiter's: the audit
    // row, the deletion queued, then "Reversion Realizada". A key that matches nobody, another
    // waiter's key, or a key whose password is still one that others know (the initial one) deletes
    // nothing and says why. Returns whether it was deleted; the list is read again
    // afterwards.
    bool eliminar(const QString& clave);

private:
    QList<Linea> m_lineas;
    int m_pos = 0;
};
