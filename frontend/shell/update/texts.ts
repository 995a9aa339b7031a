// The words of the update banner and of the updates section.
import type { UpdateStep } from './runUpdate';

export const bannerTitle = (version: string) => `Hay una versión nueva de Tavlo: ${version}`;

export const bannerLine = (step: UpdateStep, error = ''): string =>
  ({
    idle: 'Tus datos no se tocan; antes de instalar se hace una copia de seguridad.',
    backup: 'Haciendo una copia de seguridad de tus datos…',
    download: 'Descargando e instalando… Tavlo se reiniciará solo.',
    error: `No se pudo actualizar: ${error}`,
  })[step];

export const updateNow = 'Actualizar ahora';
export const retry = 'Reintentar';

export const versionLine = (version: string) => `Versión ${version}`;
export const beforeAnyCheck = 'Tavlo busca actualizaciones solo al abrirse, cada 15 minutos y al volver a la ventana.';
export const checkButton = 'Buscar actualizaciones';
export const updateOffered = (version: string) => `Hay una versión nueva (${version}): tienes el aviso arriba.`;
export const upToDate = 'Tienes la última versión.';
export const checkFailed = (error: string) => `No se pudo comprobar: ${error}`;

export const downloadTitle = 'Descargar Tavlo';
export const downloadHint =
  'Pasa este enlace a quien quiera instalarlo: siempre lleva a la última versión (con y sin IA).';
export const copyLink = 'Copiar enlace';
export const copied = 'Copiado';

/** The product's download page; it always leads to the latest version. */
export const downloadPageUrl = 'https://tavlo.morvenlab.com/#descarga';
