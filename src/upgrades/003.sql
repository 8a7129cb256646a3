-- Version 3: PENDIENTES keeps only the open accounts' sale rows, so that bill prints and payments of an open
-- account no longer count as its first or last order.
DROP VIEW PENDIENTES;
CREATE VIEW PENDIENTES AS
SELECT IdComanda, idMesa AS IdMesa, Valor, Hora, Detalle2
FROM Comandas
WHERE Estado = 'Pendiente' AND Concepto = 'Ventas'
ORDER BY IdComanda;
