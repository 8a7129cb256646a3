/*
 * Loads the grouped side dishes into rows, flips their blocked flags in memory and writes them
 * back together; loading again discards toggles not yet stored.
 */
#include "catalogue/panel/BloqueoAcompanamientosModelo.h"

#include "foundation/db/clsConnAdmin.h"
#include "orders/DAO_Acompanamientos.h"

void BloqueoAcompanamientosModelo::cargar()
{
    m_filas.clear();
    for (const clsAcompanamientos& a : DAO_Acompanamientos().getListaAgrupada())
        m_filas << Fila{QString::number(a.CodigoAcompanamiento()), a.insumo(), a.bloqueado()};
}

void BloqueoAcompanamientosModelo::alternar(int fila)
{
    if (fila >= 0 && fila < m_filas.size())
        m_filas[fila].bloqueado = !m_filas[fila].bloqueado;
}

void BloqueoAcompanamientosModelo::grabar() const
{
    DAO_Acompanamientos dao;
    // Must open before the first write, so that an exception in the loop leaves commit unreached
    // and the earlier rows undone.
    Transaccion t(*ConexionBD);
    for (const Fila& f : m_filas) {
        if (f.bloqueado)
            dao.setBloquearAcompanamiento(f.codigo);
        else
            dao.setHabilitarAcompanamiento(f.codigo);
    }
    t.commit();
}
