-- Version 26: a courtesy's side dishes leave the stock once in the sold-out reckoning. A courtesy
-- posts its side dishes to the day's journal when it is given, and its side-dish rows stay with
-- the order line until the close; the view took them out a second time, so a dish could show as
-- sold out while its side dish was still in stock.
DROP VIEW IF EXISTS INSUMOSAGOTADOS;
CREATE VIEW INSUMOSAGOTADOS AS
SELECT I.codigo AS CODIGO,
       COALESCE(I.CantKal, 0)
       + COALESCE((SELECT SUM(CASE WHEN M.Concepto = 'Recibo' THEN ABS(M.Cantidad)
                                   WHEN M.Concepto = 'Remision' THEN
                                        CASE WHEN M.IdTercero <> ''
                                              AND M.IdTercero = (SELECT S.DESCRIPCION FROM XX0100 S
                                                                 WHERE UPPER(S.NOMBRE) = 'NUMERO IDENTIFICACION'
                                                                 ORDER BY S.Id LIMIT 1)
                                              AND M.SyA <> ''
                                              AND M.SyA = (SELECT S.DESCRIPCION FROM XX0100 S
                                                           WHERE UPPER(S.NOMBRE) = 'CODIGO SERVIDOR'
                                                           ORDER BY S.Id LIMIT 1)
                                             THEN ABS(M.Cantidad) ELSE -ABS(M.Cantidad) END
                                   ELSE M.Cantidad END)
                   FROM MOVINVHOY M
                   WHERE M.Codigo = I.codigo), 0)
       - COALESCE((SELECT SUM(ABS(C.Cantidad)) FROM Comandas C
                   WHERE C.CodigoAB = I.codigo
                     AND (C.Concepto = 'Ventas' OR C.Concepto = 'Remision')
                     AND NOT EXISTS (SELECT 1 FROM RZS F
                                     WHERE F.IdProducto = C.CodigoAB AND F.tipo = 'FIJO')), 0)
       - COALESCE((SELECT SUM(ABS(C.Cantidad) * COALESCE(R.cantidad, 0)) FROM Comandas C
                   INNER JOIN RZS R ON R.IdProducto = C.CodigoAB AND R.tipo = 'FIJO'
                   WHERE R.IdInsumo = I.codigo
                     AND (C.Concepto = 'Ventas' OR C.Concepto = 'Remision')), 0)
       - COALESCE((SELECT SUM(A.CANTIDAD) FROM Acompanamientos A
                   WHERE CAST(A.CODINSUMO AS TEXT) = I.codigo
                     AND NOT EXISTS (SELECT 1 FROM Comandas L
                                     WHERE L.IdComanda = A.IDCOMANDA AND L.Estado = 'Cortesia')), 0) AS TOTAL
FROM INSUMOS I
WHERE I.Inventario > 0;
