/*
 * Keeps the staff list, its button layout, the marker and the choice in step, with one index
 * serving list and layout alike; cargar must come first.
 */
#include "screens/users/DialogSeleccionEmpleadoModelo.h"

#include "users/Dao_Pw.h"

void DialogSeleccionEmpleadoModelo::cargar(const QString& accesos, QSizeF areaTwips)
{
    m_nombre.clear();
    m_idTercero = 0;
    m_indice = 0;
    m_personal = Dao_Pw().getEmpleadosLabor(accesos);
    m_cuadricula = ModuleComponentes::Calcular(static_cast<int>(m_personal.size()), 0, 0, kSeparador, areaTwips, false);
}

int DialogSeleccionEmpleadoModelo::mover(int tecla)
{
    const int destino = ModuleComponentes::Destino(tecla, m_cuadricula.celdas, m_indice);
    // The layout may answer a position with no person, and the marker then stays put.
    if (destino >= 0 && destino < m_personal.size())
        m_indice = destino;
    return m_indice;
}

void DialogSeleccionEmpleadoModelo::elegir(int indice)
{
    if (indice < 0 || indice >= m_personal.size())
        return;
    m_idTercero = m_personal[indice].id();
    m_nombre = m_personal[indice].nombre();
}

bool DialogSeleccionEmpleadoModelo::cerrarSinEleccion()
{
    // Judged by name, so a nameless person's id is discarded.
    if (!m_nombre.isEmpty())
        return false;
    m_idTercero = 0;
    return true;
}
