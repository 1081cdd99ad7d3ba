-- Neovim's own client on the server: opens main.f of the fixture, waits for
-- the diagnostics and compares what the editor holds with the expected
-- list, then edits the buffer and compares again. The server and the
-- fixture come from LINTARO and FIXTURE; the result is the exit status.
local bin, root = os.getenv('LINTARO'), os.getenv('FIXTURE')

local function finish(ok, text)
  io.stderr:write(text .. '\n')
  vim.cmd(ok and 'qall!' or 'cquit!')
end

-- The fields compared, code and all; the code is kept among the client's
-- data of a diagnostic in this Neovim.
local function simple(d)
  local code = d.code or (d.user_data and d.user_data.lsp and d.user_data.lsp.code)
  return string.format('%d:%d-%d:%d %s %s %s: %s', d.lnum, d.col, d.end_lnum, d.end_col,
                       d.severity, d.source, code, d.message)
end

local function listed(bufnr)
  local out = {}
  for _, d in ipairs(vim.diagnostic.get(bufnr)) do table.insert(out, simple(d)) end
  table.sort(out)
  return table.concat(out, '\n')
end

local function expect(bufnr, wanted, what)
  local ok = vim.wait(30000, function() return listed(bufnr) == wanted end, 50)
  if not ok then
    finish(false, 'FAIL: ' .. what .. '\nwanted:\n' .. wanted .. '\nfound:\n' .. listed(bufnr))
  end
end

local client_id = vim.lsp.start_client({ name = 'lintaro', cmd = { bin, '--lsp' }, root_dir = root })
if client_id == nil then finish(false, 'FAIL: the client did not start') end
vim.cmd('edit ' .. root .. '/main.f')
local bufnr = vim.api.nvim_get_current_buf()
vim.lsp.buf_attach_client(bufnr, client_id)

-- solve.f, read from disk, takes one argument; the call passes two. The
-- finding has no column: the whole line, 0-based line 4, 22 characters.
expect(bufnr, '4:0-4:22 2 lintaro A003: subprogram SOLVE: varying number of arguments: ' ..
       '2 arguments here, 1 argument in module SOLVE line 1 file solve.f',
       'the mismatch across files on opening')

-- Edited in the editor, not saved: the call is fixed, and a line with a
-- two-byte character before the operator // is added. Neovim counts
-- columns in bytes, so the UTF-16 positions come back as bytes 15 to 17.
vim.api.nvim_buf_set_lines(bufnr, 4, 6, false, { '      CALL SOLVE(X)', "      I = 'é' // 2" })
expect(bufnr, '5:15-5:17 1 lintaro T003: type mismatch in expression', 'the findings after the edit')

vim.lsp.stop_client(client_id)
finish(true, 'ok')
