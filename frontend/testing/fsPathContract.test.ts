// The file and path contract cases shared with the host's C++ services, run against the Node host.
import { afterEach, describe, expect, it } from 'vitest';
import contract from '../../tests/contract/fs_path_cases.json';
import type { BaseDirectory, FsOptions, RecursiveOptions } from '../host/fs';
import type { Host } from '../host/host';
import { createNodeHost, type NodeHost } from './nodeHost';

interface Step {
  call: string;
  args: Record<string, unknown>;
  bytes?: number[];
  expect: unknown;
}

/** Calls the host member that answers the step's command, with the command's arguments. */
function run({ fs, path }: Host, { call, args, bytes }: Step): Promise<unknown> {
  const at = args.path as string;
  const options = args.options as FsOptions & RecursiveOptions;
  const calls: Record<string, () => Promise<unknown>> = {
    'fs|exists': () => fs.exists(at, options),
    'fs|read_dir': () => fs.readDir(at, options),
    'fs|stat': () => fs.stat(at, options),
    'fs|read_text_file': () => fs.readTextFile(at, options),
    'fs|read_file': () => fs.readFile(at, options),
    'fs|read_files': async () =>
      (await fs.readFiles(args.paths as string[], options)).map((read) =>
        'bytes' in read ? { bytes: Array.from(read.bytes) } : read,
      ),
    'fs|write_file': () => fs.writeFile(at, new Uint8Array(bytes ?? []), options),
    'fs|write_text_file': () => fs.writeTextFile(at, args.contents as string, options),
    'fs|mkdir': () => fs.mkdir(at, options),
    'fs|copy_file': () => fs.copyFile(args.fromPath as string, args.toPath as string, options),
    'fs|remove': () => fs.remove(at, options),
    'fs|rename': () => fs.rename(args.oldPath as string, args.newPath as string, options),
    'path|resolve_directory': () =>
      path.resolveDirectory(args.directory as BaseDirectory, args.path as string | undefined),
    'path|join': () => path.join(...(args.paths as string[])),
    'path|dirname': () => path.dirname(at),
    'path|basename': () => path.basename(at),
    'path|extname': () => path.extname(at),
    'path|normalize': () => path.normalize(at),
    'path|is_absolute': () => path.isAbsolute(at),
  };
  const answer = calls[call];
  if (!answer) throw new Error(`no host member answers ${call}`);
  return answer();
}

type Described = Record<string, unknown>;

/** The reply as the table writes it: bytes as {bytes}, nothing as null, no times, no folder sizes, listings by name. */
function comparable(reply: unknown): unknown {
  if (reply === undefined) return null;
  if (reply instanceof Uint8Array) return { bytes: Array.from(reply) };
  const steady = ({ mtime: _mtime, ...rest }: Described) => {
    if (rest.isDirectory) delete rest.size;
    return rest;
  };
  if (Array.isArray(reply)) {
    return (reply as Described[]).map(steady).sort((a, b) => String(a.name).localeCompare(String(b.name)));
  }
  if (typeof reply === 'object' && reply !== null) return steady(reply as Described);
  return reply;
}

const withFolder = (value: unknown, data: string): unknown =>
  JSON.parse(JSON.stringify(value).replaceAll('$DATA', data));

const isError = (value: unknown): value is { error: string } =>
  typeof value === 'object' && value !== null && !Array.isArray(value) && 'error' in value;

describe('file and path contract on the Node host', () => {
  let host: NodeHost;
  afterEach(() => host.dispose());

  const shared = contract.cases.filter((c) => !('hostOnly' in c && c.hostOnly));
  it.each(shared.map((c) => [c.name, c.steps as Step[]] as const))('%s', async (_name, steps) => {
    host = createNodeHost();
    for (const [index, step] of steps.entries()) {
      const { args, expect: expected } = withFolder(
        { args: step.args, expect: step.expect },
        host.folders.AppData,
      ) as Step;
      const outcome = await run(host, { ...step, args }).then(
        (value) => ({ value: comparable(value) }),
        (error: unknown) => ({ error: String(error) }),
      );
      const where = `step ${index + 1}: ${step.call} ${JSON.stringify(step.args)}`;
      if (isError(expected)) {
        expect(outcome, where).toHaveProperty('error');
        expect((outcome as { error: string }).error, where).toContain(expected.error);
      } else {
        expect(outcome, where).toEqual({ value: expected });
      }
    }
  });
});
