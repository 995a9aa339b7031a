// The words of the demo journal's notes.
import type { DemoPhaseName } from '../../data/demo/accounts';
import type { DemoMistake } from '../../data/demo/generator';

export const tradeTexts = {
  winners: [
    'Entrada en la zona prevista, salida en objetivo.',
    'Confirmación clara, gestión según el plan.',
    'Buen trade, paciencia en la entrada.',
  ],
  losers: ['Stop respetado, la idea no funcionó.', 'Pérdida dentro del plan.'],
  mistakes: {
    fomo: 'Entré sin confirmación por miedo a perderme el movimiento.',
    overtrade: 'Esta operación no estaba en el plan: venía de pérdidas y quise recuperar.',
    stop: 'Moví el stop y la pérdida se hizo el doble.',
  } satisfies Record<DemoMistake, string>,
};

export const dayTexts: Readonly<Record<DemoPhaseName, readonly string[]>> = {
  good: [
    'Plan cumplido. Esperé a que el precio confirmara en la zona y no forcé nada más.',
    'Buen día: dos entradas limpias y fuera. La apertura fue clara.',
    'Paciencia en la primera hora. Solo operé lo que estaba en el plan.',
  ],
  slump: [
    'Día malo. Entré antes de tiempo y luego quise recuperar. Tengo que parar tras dos pérdidas.',
    'Moví el stop en la segunda operación y la pérdida fue el doble de lo previsto.',
    'Sobreoperé después de la noticia. El mercado estaba sin dirección y no tenía que estar dentro.',
    'Frustrado. Cierro la plataforma antes y reviso el plan mañana.',
  ],
  recovery: [
    'Vuelvo a tamaño reducido y a mis dos setups. Menos operaciones, más claras.',
    'Día corto: una entrada buena y a casa. Así sí.',
  ],
  strong: [
    'Muy buen día. Dejé correr la ganadora hasta el objetivo sin tocar nada.',
    'Disciplina: esperé al retroceso a VWAP y entré con el plan.',
    'Objetivo diario conseguido en la primera hora. Paro aquí.',
  ],
};

/** A note's content holding one paragraph of plain text, as the editor stores it. */
export function textDoc(text: string): string {
  return JSON.stringify({ type: 'doc', content: [{ type: 'paragraph', content: [{ type: 'text', text }] }] });
}
