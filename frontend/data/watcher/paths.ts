// Paths are built here rather than through the host's path service: a poll joins one path per file, and a host
// round trip for each would cost more than the scan itself. The host gives absolute paths in its own separator.

function separatorOf(path: string): string {
  return path.includes('\\') && !path.includes('/') ? '\\' : '/';
}

function trimEnd(path: string): string {
  let end = path.length;
  while (end > 1 && (path[end - 1] === '/' || path[end - 1] === '\\')) end -= 1;
  return path.slice(0, end);
}

export function joinPath(dir: string, name: string): string {
  const base = trimEnd(dir);
  const separator = separatorOf(base);
  return base.endsWith(separator) ? base + name : base + separator + name;
}

/** The folder that holds `path`; a root stays itself. */
export function parentPath(path: string): string {
  const trimmed = trimEnd(path);
  const at = Math.max(trimmed.lastIndexOf('/'), trimmed.lastIndexOf('\\'));
  if (at < 0) return trimmed;
  if (at === 0) return trimmed.slice(0, 1);
  return trimmed.slice(0, at);
}
